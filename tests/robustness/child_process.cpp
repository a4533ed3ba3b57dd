// SPDX-License-Identifier: MIT
#include "robustness/child_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <fstream>

namespace bearing::test {

std::string inChildProcess(std::size_t addressSpace, unsigned seconds,
                           const std::function<std::string()>& check) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(seconds);
        std::string said;
        if (addressSpaceLimited()) {
            const rlimit limit{addressSpace, addressSpace};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) said = "setrlimit failed";
        }
        if (said.empty()) {
            try {
                said = check();
            } catch (const std::exception& e) {
                said = std::string("exception: ") + e.what();
            }
        }
        const auto written = ::write(pipeFds[1], said.data(), said.size());
        ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return signal == SIGALRM ? "still running after " + std::to_string(seconds) + " s"
                                 : "ended by signal " + std::to_string(signal);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
    return said;
}

std::size_t addressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == "VmSize:") {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace bearing::test
