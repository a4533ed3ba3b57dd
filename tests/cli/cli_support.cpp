// SPDX-License-Identifier: MIT
#include "cli/cli_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "state/numbers.h"

extern char** environ;

namespace bearing::test {
namespace {

std::string readWhole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> split(std::string_view line, char delimiter) {
    std::vector<std::string> out;
    while (true) {
        const std::size_t cut = line.find(delimiter);
        out.emplace_back(line.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        line.remove_prefix(cut + 1);
    }
}

// Runs the built program with the arguments and the file actions, and waits for it: its exit
// status, or 128 + the signal that ended it; -1 when it could not be started.
int spawnAndWait(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> storage = {BEARING_CLI_PATH};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, BEARING_CLI_PATH, &actions, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

CliRun runCli(const std::vector<std::string>& args, const std::string& input, bool terminal) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = cli::runCli(args, {in, out, err, terminal});
    run.out = out.str();
    run.err = err.str();
    return run;
}

CliRun runProgram(const std::vector<std::string>& args, const std::string& input) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = (dir / ("bearing-cli-run-" + std::to_string(::getpid()))).string();
    const std::string inPath = stem + ".in", outPath = stem + ".out", errPath = stem + ".err";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    CliRun run;
    run.status = spawnAndWait(args, actions);
    posix_spawn_file_actions_destroy(&actions);
    run.out = readWhole(outPath);
    run.err = readWhole(errPath);
    for (const std::string& p : {inPath, outPath, errPath})
        std::filesystem::remove(p);
    return run;
}

CliRun runProgramOn(const std::vector<std::string>& args, int inFd, int outFd) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string errPath =
        (dir / ("bearing-cli-on-" + std::to_string(::getpid()) + ".err")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [fd, target] : {std::pair{inFd, 0}, std::pair{outFd, 1}}) {
        if (fd < 0) {
            posix_spawn_file_actions_addclose(&actions, target);
        } else {
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        }
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    CliRun run;
    run.status = spawnAndWait(args, actions);
    posix_spawn_file_actions_destroy(&actions);
    run.err = readWhole(errPath);
    std::filesystem::remove(errPath);
    return run;
}

const std::string& Table::at(std::size_t row, std::string_view key) const {
    static const std::string none = "(no such key)";
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k] == key && row < rows.size() && k < rows[row].size()) return rows[row][k];
    ADD_FAILURE() << "no " << key << " in row " << row;
    return none;
}

Table parseTsv(std::string_view text) {
    Table t;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        EXPECT_NE(end, std::string_view::npos) << "a row without its line end";
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (header) {
            t.keys = split(line, '\t');
            header = false;
        } else {
            t.rows.push_back(split(line, '\t'));
            EXPECT_EQ(t.rows.back().size(), t.keys.size());
        }
    }
    return t;
}

Table parseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            EXPECT_TRUE(field.empty() && !quoted) << "a quote inside an unquoted field";
            inQuotes = quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            quoted = false;
        } else if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF";
            record.push_back(std::move(field));
            field.clear();
            quoted = false;
            records.push_back(std::move(record));
            record.clear();
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "LF without CR";
            field += c;
        }
    }
    EXPECT_FALSE(inQuotes);
    EXPECT_TRUE(record.empty() && field.empty()) << "the last record without CR LF";
    Table t;
    if (records.empty()) return t;
    t.keys = records.front();
    t.rows.assign(records.begin() + 1, records.end());
    for (const auto& r : t.rows)
        EXPECT_EQ(r.size(), t.keys.size());
    return t;
}

Table parseJson(std::string_view text) {
    const nlohmann::ordered_json array = nlohmann::ordered_json::parse(text);
    Table t;
    EXPECT_TRUE(array.is_array());
    for (const auto& object : array) {
        std::vector<std::string> keys;
        std::vector<std::string> row;
        EXPECT_TRUE(object.contains("messages"));
        const auto none = nlohmann::ordered_json::object();
        const auto& messages = object.contains("messages") ? object.at("messages") : none;
        for (const auto& [key, value] : object.items()) {
            if (key == "messages") continue;
            keys.push_back(key);
            if (messages.contains(key)) {
                row.push_back(messages.at(key).get<std::string>());
            } else if (value.is_number()) {
                row.push_back(showNumber(value.get<double>()));
            } else {
                EXPECT_TRUE(value.is_string() || value.is_null()) << key;
                row.push_back(value.is_string() ? value.get<std::string>() : std::string());
            }
        }
        if (t.keys.empty()) t.keys = keys;
        EXPECT_EQ(keys, t.keys);
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    EXPECT_EQ(lines.back(), "") << "the last line without its line end";
    lines.pop_back();
    return lines;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char32_t u = static_cast<unsigned char>(utf8[i]);
        if (u >= 0xC0) {
            const int extra = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : 1;
            u &= 0x3Fu >> extra;
            for (int e = 0; e < extra && i + 1 < utf8.size(); ++e)
                u = u << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
        }
        out += u;
    }
    return out;
}

void writeCatalogue(const std::string& balls, const std::string& roll1, const std::string& roll2,
                    const std::string& roll3) {
    const std::pair<const char*, const std::string*> files[] = {
        {"balls.dat", &balls}, {"roll1.dat", &roll1}, {"roll2.dat", &roll2}, {"roll3.dat", &roll3}};
    std::ofstream("tarvel.cfg", std::ios::binary)
        << "Шариковые\nРоликовые цилиндрические\nРоликовые сферические\nРоликовые конические\n";
    for (const auto& [name, text] : files)
        std::ofstream(name, std::ios::binary) << *text;
}

}  // namespace bearing::test
