// SPDX-License-Identifier: MIT
// The floor of life --all as a whole process: one pass that reads a ball catalogue, parses
// each record's rating, takes P = Fr and writes designation and L10h. Nothing the program
// does for its other columns, its checks or its texts; the ratio says what those cost.
// Usage: bearing_floor_peer FILE FR N

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: bearing_floor_peer FILE FR N\n", stderr);
        return 2;
    }
    const double fr = std::strtod(argv[2], nullptr);
    const double n = std::strtod(argv[3], nullptr);
    const int fd = ::open(argv[1], O_RDONLY);
    if (fd < 0) return 2;
    std::string text;
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    std::string out;
    out.reserve(text.size());
    std::string_view rest = text;
    char digits[32];
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        double c = 0;
        std::from_chars(line.data() + tab + 1, line.data() + line.size(), c);
        const double hours = std::floor(1e6 * std::pow(c / 1000 / fr, 3) / (60 * n + 0.1) + 0.5);
        out.append(line.substr(0, tab));
        out += '\t';
        out.append(digits, std::to_chars(digits, digits + sizeof digits, hours).ptr);
        out += '\n';
    }
    for (std::size_t at = 0; at < out.size();) {
        const ssize_t put = ::write(1, out.data() + at, out.size() - at);
        if (put <= 0) return 2;
        at += static_cast<std::size_t>(put);
    }
    return 0;
}
