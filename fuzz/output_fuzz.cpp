// SPDX-License-Identifier: MIT
// Every output format of `life --all`, `select` and `life --cases FILE` over a catalogue made
// from the input. The first byte picks the format (mod 5) and the command (/ 5 mod 3); the rest,
// cut at its first NUL byte, is balls.dat and the table of cases. Whatever the designations
// hold: the output is valid UTF-8 without a control, direction or invisible character but the
// format's own TAB, CR and LF; a table's lines are bounded by its columns; JSON reads back as
// an array of objects with `messages`; a tsv text cell never starts as a formula would.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "form/display_text.h"
#include "fuzz_support.h"

namespace {

std::vector<std::string_view> cut(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

// Inputs of MiB: long designations and many records.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, std::size_t{4} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* const formats[] = {"table", "tsv", "csv", "json", "text"};
    const std::string_view format = formats[data[0] % 5];
    const int command = (data[0] / 5) % 3;
    const std::string_view rest = bearing::fuzz::bytesOf(data + 1, size - 1);
    const std::size_t nul = rest.find('\0');
    const bearing::fuzz::InScratchDir here;
    static const bool written = [] {
        bearing::fuzz::writeFile("tarvel.cfg", "Ш\nР1\nР2\nР3\n");
        return true;
    }();
    (void)written;
    bearing::fuzz::writeFile("balls.dat", rest.substr(0, nul));
    bearing::fuzz::writeFile("cases.tsv",
                             nul == std::string_view::npos ? "" : rest.substr(nul + 1));

    std::vector<std::string> args;
    if (command == 0)
        args = {"life", "--type", "balls", "--all", "--fr",          "5",
                "--fa", "1",      "--n",   "1000",  "--reliability", "99"};
    if (command == 1)
        args = {"select", "--type", "balls", "--fr", "1", "--n", "100", "--hours", "1"};
    if (command == 2) args = {"life", "--type", "balls", "--cases", "cases.tsv"};
    args.insert(args.end(), {"--format", std::string(format)});
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = bearing::cli::runCli(args, {in, out, err, false});
    FUZZ_CHECK(status >= 0 && status <= 2);
    const std::string o = out.str();
    if (status == 2) FUZZ_CHECK(o.empty());

    std::size_t i = 0;
    while (i < o.size()) {
        char32_t c = 0;
        const std::size_t length = bearing::decodeUtf8(o, i, c);
        FUZZ_CHECK(length > 0);
        FUZZ_CHECK(c == '\t' || c == '\n' || c == '\r' || !bearing::isShownByCode(c));
        i += length;
    }
    if (format == "table") {
        // 19 columns at most, each within 40 characters, two spaces apart.
        for (const std::string_view line : cut(o, '\n')) {
            std::size_t characters = 0;
            for (const char ch : line)
                characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
            FUZZ_CHECK(characters <= 19 * 40 + 18 * 2);
        }
    }
    if (format == "json" && !o.empty()) {
        const nlohmann::json rows = nlohmann::json::parse(o);
        FUZZ_CHECK(rows.is_array());
        for (const nlohmann::json& row : rows)
            FUZZ_CHECK(row.is_object() && row.contains("messages"));
    }
    if (format == "tsv" && !o.empty()) {
        const std::vector<std::string_view> lines = cut(o, '\n');
        const std::vector<std::string_view> keys = cut(lines[0], '\t');
        for (std::size_t l = 1; l + 1 < lines.size(); ++l) {
            const std::vector<std::string_view> cells = cut(lines[l], '\t');
            FUZZ_CHECK(cells.size() == keys.size());
            for (std::size_t k = 0; k < keys.size(); ++k) {
                if (keys[k] != "designation" || cells[k].empty()) continue;
                FUZZ_CHECK(!bearing::startsLikeFormula(cells[k]));
            }
        }
    }
    return 0;
}
