// SPDX-License-Identifier: MIT
#include "probe_run.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <vector>

extern char** environ;

namespace bearing::bench {

ProbeRun runProbe(const char* program, std::initializer_list<const char*> args,
                  std::string_view mark) {
    ProbeRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const char* a : args)
        argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    char buf[256];
    pollfd ready{out[0], POLLIN, 0};
    while (::poll(&ready, 1, 20'000) > 0) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) {
            run.ended = true;
            break;
        }
        run.said.append(buf, static_cast<std::size_t>(n));
        if (!mark.empty() && run.secondsToMark < 0 && run.said.find(mark) != std::string::npos) {
            run.secondsToMark =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    ::close(out[0]);
    if (!run.ended) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitedCleanly = run.ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double numberAfter(const std::string& said, const std::string& key) {
    const std::size_t at = said.find(key + " ");
    double x = -1;
    if (at != std::string::npos) {
        const char* p = said.data() + at + key.size() + 1;
        while (*p == ' ' || *p == '\t')
            ++p;
        std::from_chars(p, said.data() + said.size(), x);
    }
    return x;
}

}  // namespace bearing::bench
