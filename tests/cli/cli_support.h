// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bearing::test {

// What a run of the command-line program gave.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// runCli in this process, with the text as standard input; standard output is not a
// terminal unless told.
CliRun runCli(const std::vector<std::string>& args, const std::string& input = {},
              bool terminal = false);

// The built program in a child process, in the working directory.
CliRun runProgram(const std::vector<std::string>& args, const std::string& input = {});

// The built program with standard input and output on the descriptors given (-1: closed);
// standard error is read back, `out` of the result stays empty.
CliRun runProgramOn(const std::vector<std::string>& args, int inFd, int outFd);

// A table read back: the header's keys, then the rows.
struct Table {
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;
    // The value of a row under a key; fails the test when the key isn't there.
    const std::string& at(std::size_t row, std::string_view key) const;
};

Table parseTsv(std::string_view text);
// RFC 4180, written here apart from the program's own reader.
Table parseCsv(std::string_view text);
// A null reads as an empty value and a number as its shown text, as the other formats write
// them; a column with a message reads as the message.
Table parseJson(std::string_view text);

// The lines of a text that ends each with LF, without their line ends.
std::vector<std::string> linesOf(std::string_view text);

// The characters of a UTF-8 text, for counting columns.
std::u32string codePoints(std::string_view utf8);

// The four catalogue files and a type list, one record each unless given.
void writeCatalogue(const std::string& balls, const std::string& roll1, const std::string& roll2,
                    const std::string& roll3);

}  // namespace bearing::test
