// SPDX-License-Identifier: MIT
// `life --cases -` on any bytes as the table of load cases, over a small catalogue of each
// type. The first byte picks the delimiter (its value mod 3: TAB, comma, semicolon) and the
// type (its value / 3 mod 4); with its bit 0x40 the table is one of load steps instead,
// `spectrum --steps -` of the type's bearing, and with 0x80 too with a lubrication; the rest
// is standard input. The run ends with a status of its own, never a crash: 2 with nothing
// written, or a TSV table whose rows all have the header's columns, one row at most for each
// line of the input (and the combined row «итого» last for steps); every message on standard
// error names a line of the input (or the combined row), and no number shows as "nan" or
// "inf".

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"

namespace {

void writeCatalogue() {
    bearing::fuzz::writeFile("balls.dat",
                             "B1\t30000\t20000\t25\t52\t15\n6205\t14800\t7800\t25\t52\t15\n");
    bearing::fuzz::writeFile("roll1.dat", "R1\t20000\t15000\t20\t47\t14\n");
    bearing::fuzz::writeFile("roll2.dat", "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n");
    bearing::fuzz::writeFile("roll3.dat", "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n\tx\n");
}

std::size_t countOf(std::string_view text, char c) {
    std::size_t n = 0;
    for (const char ch : text)
        n += ch == c;
    return n;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        FUZZ_CHECK(end != std::string_view::npos);  // every line ends
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The line number after "<stdin>:", or 0 for a message about the whole table; a message about
// the combined row of load steps counts as the first line.
std::size_t lineNamed(std::string_view message) {
    if (message.starts_with("bearing-life-cli: итого: ")) return 1;
    constexpr std::string_view kSource = "<stdin>:";
    FUZZ_CHECK(message.substr(0, kSource.size()) == kSource);
    message.remove_prefix(kSource.size());
    std::size_t line = 0;
    std::size_t digits = 0;
    while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9')
        line = line * 10 + static_cast<std::size_t>(message[digits++] - '0');
    FUZZ_CHECK(digits < message.size() && message[digits] == (digits > 0 ? ':' : ' '));
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* const delimiters[] = {"tab", "comma", "semicolon"};
    const char* const types[] = {"balls", "roll1", "roll2", "roll3"};
    const char* const bearings[] = {"B1", "R1", "S1", "T1"};
    const bool steps = (data[0] & 0x40) != 0;
    const std::size_t type = (data[0] / 3) % 4;
    const std::string input(bearing::fuzz::bytesOf(data + 1, size - 1));
    const bearing::fuzz::InScratchDir here;
    static const bool written = (writeCatalogue(), true);
    (void)written;

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> args = {
        "life",     "--type", types[type], "--cases", "-", "--delimiter", delimiters[data[0] % 3],
        "--format", "tsv"};
    if (steps) {
        args = {"spectrum",  "--type",       types[type],
                "--bearing", bearings[type], "--steps",
                "-",         "--delimiter",  delimiters[data[0] % 3],
                "--format",  "tsv"};
        if ((data[0] & 0x80) != 0) args.insert(args.end(), {"--nu", "46", "--ec", "0.5"});
    }
    const int status = bearing::cli::runCli(args, {in, out, err, false});
    FUZZ_CHECK(status >= 0 && status <= 2);
    const std::string o = out.str();
    const std::string e = err.str();
    FUZZ_CHECK(!bearing::fuzz::showsNonFinite(o));
    if (status == 2) {
        FUZZ_CHECK(o.empty());
        FUZZ_CHECK(!e.empty());
        return 0;
    }
    // Line ends of every kind count as lines; the table can't have more rows than lines.
    const std::size_t inputLines = countOf(input, '\n') + countOf(input, '\r') + 1;
    const std::vector<std::string_view> rows = linesOf(o);
    FUZZ_CHECK(!rows.empty());
    FUZZ_CHECK(rows.size() <= inputLines + (steps ? 1 : 0));
    for (const std::string_view row : rows)
        FUZZ_CHECK(countOf(row, '\t') == countOf(rows[0], '\t'));
    if (steps)
        FUZZ_CHECK(rows.size() >= 2 && rows.back().find("\tитого\t") != std::string_view::npos);
    for (const std::string_view message : linesOf(e)) {
        const std::size_t line = lineNamed(message);
        FUZZ_CHECK(line >= 1 && line <= inputLines);
    }
    FUZZ_CHECK((status == 1) == !e.empty());
    return 0;
}
