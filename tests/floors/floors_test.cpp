// SPDX-License-Identifier: MIT
#include "floors/floors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace bearing::floors {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BEARING_SOURCE_DIR;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The floors as CONTRIBUTING.md lists them: the one list of the rule.
std::vector<Floor> contributingFloors() { return readFloors(contents(kRoot / "CONTRIBUTING.md")); }

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + '\n';
    return out;
}

TEST(Floors, EveryIncludeOfSrcPointsDownAFloorOfContributing) {
    const std::vector<std::string> found = breaches(kRoot / "src", contributingFloors());
    EXPECT_TRUE(found.empty()) << "Includes that the floors of CONTRIBUTING.md don't allow:\n"
                               << joined(found);
}

// A fixture tree of two files, the lower including the upper: caught, and only that.
TEST(Floors, AnIncludeUpAFloorIsCaught) {
    const fs::path src = kRoot / "tests/floors/upward/src";
    EXPECT_EQ(joined(breaches(src, contributingFloors())),
              "src/state/room.h:5: #include \"form/above.h\": a file of form; state includes "
              "only its own files\n");
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A tree with a b.h on every floor, a file outside src/, and `file` holding the one line.
std::vector<std::string> breachesOfOneLine(const std::string& file, const std::string& line) {
    test::TempDir dir;
    const fs::path src = dir.path() / "src";
    for (const char* floor : {"state", "catalogue", "calc", "form", "window", "cli"})
        write(src / floor / "b.h", "#pragma once\n");
    write(dir.path() / "outside.h", "#pragma once\n");
    write(src / file, line + "\n");
    return breaches(src, contributingFloors());
}

TEST(Floors, EachIncludeIsJudgedByTheFloorsOfBothFiles) {
    struct Case {
        const char* file;    // under src/
        const char* line;    // its one line
        const char* breach;  // what the test says of it, or "" for nothing
    };
    const Case cases[] = {
        // Across: the window and the command line never include each other.
        {"window/a.cpp", "#include \"cli/b.h\"",
         "src/window/a.cpp:1: #include \"cli/b.h\": a file of cli; window includes only its own "
         "files and state, catalogue, calc, form"},
        {"cli/a.cpp", "#include \"window/b.h\"",
         "src/cli/a.cpp:1: #include \"window/b.h\": a file of window; cli includes only its own "
         "files and state, catalogue, calc, form"},
        // Side by side: the catalogue and the calculation don't include each other either.
        {"catalogue/a.cpp", "#include \"calc/b.h\"",
         "src/catalogue/a.cpp:1: #include \"calc/b.h\": a file of calc; catalogue includes only "
         "its own files and state"},
        {"calc/a.cpp", "#include \"catalogue/b.h\"",
         "src/calc/a.cpp:1: #include \"catalogue/b.h\": a file of catalogue; calc includes only "
         "its own files and state"},
        // Up.
        {"form/a.h", "#include \"window/b.h\"",
         "src/form/a.h:1: #include \"window/b.h\": a file of window; form includes only its own "
         "files and state, catalogue, calc"},
        {"state/a.cpp", "#include <catalogue/b.h>",
         "src/state/a.cpp:1: #include <catalogue/b.h>: a file of catalogue; state includes only "
         "its own files"},
        // However it is spelt: spaces around '#', a path from the file's own folder.
        {"calc/a.cpp", "  #  include   \"form/b.h\"",
         "src/calc/a.cpp:1: #include \"form/b.h\": a file of form; calc includes only its own "
         "files and state"},
        {"window/a.cpp", "#include \"../cli/b.h\"",
         "src/window/a.cpp:1: #include \"../cli/b.h\": a file of cli; window includes only its "
         "own files and state, catalogue, calc, form"},
        {"state/a.cpp", "#include \"../../outside.h\"",
         "src/state/a.cpp:1: #include \"../../outside.h\": reaches out of src/"},
        // Down a floor, its own floor, and what is not ours.
        {"cli/a.cpp", "#include \"form/b.h\"", ""},
        {"window/a.cpp", "#include \"state/b.h\"", ""},
        {"form/a.cpp", "#include \"catalogue/b.h\"", ""},
        {"form/a.cpp", "#include \"calc/b.h\"", ""},
        {"cli/sub/a.cpp", "#include \"cli/b.h\"", ""},
        {"state/a.cpp", "#include \"b.h\"", ""},
        {"cli/a.cpp", "#include <CLI/CLI.hpp>", ""},
        {"window/a.cpp", "#include <QWidget>", ""},
        {"calc/a.cpp", "// #include \"form/b.h\" would be wrong", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        const std::string breach = *c.breach == '\0' ? "" : std::string(c.breach) + "\n";
        EXPECT_EQ(joined(breachesOfOneLine(c.file, c.line)), breach);
    }
}

TEST(Floors, WhatIsOnNoFloorIsNamed) {
    test::TempDir dir;
    const fs::path src = dir.path() / "src";
    write(src / "state/a.h", "#pragma once\n");
    write(src / "gui/b.cpp", "#include \"cli/c.h\"\n");
    write(src / "main.cpp", "int main() {}\n");
    write(src / "CMakeLists.txt", "add_subdirectory(state)\n");
    EXPECT_EQ(joined(breaches(src, contributingFloors())),
              "src/gui/: a folder that is no floor of the list\n"
              "src/main.cpp: a C++ file on no floor\n");
}

TEST(Floors, AListThatCannotHoldTheFloorsIsRefused) {
    struct Case {
        const char* markdown;
        const char* error;
    };
    const Case cases[] = {
        {"# Floors\n\n    state\n", "no block fenced as ```floors"},
        {"```floors\n\n```\n", "the ```floors block is empty"},
        {"```floors\nstate\n", "the ```floors block has no closing ```"},
        {"```floors\nstate\nstate\n```\n", "floor state is listed twice"},
        // A floor stands only on those listed before it: no two can include each other.
        {"```floors\nform <- state\nstate\n```\n",
         "form stands on state, which is not a floor listed before it"},
        {"```floors\nstate <- state\n```\n",
         "state stands on state, which is not a floor listed before it"},
        {"```floors\nstate\ncalc state\n```\n", "not \"floor <- floors below\": calc state"},
        {"```floors\nstate\ncalc <-\n```\n", "not \"floor <- floors below\": calc <-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markdown);
        try {
            readFloors(c.markdown);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(Floors, AListIsReadLowestFirstWithWhatEachStandsOn) {
    const std::vector<Floor> floors =
        readFloors("text\n```floors\nstate\r\n\ncalc  <-  state\n```\n```floors\nother\n```\n");
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0].name, "state");
    EXPECT_TRUE(floors[0].below.empty());
    EXPECT_EQ(floors[1].name, "calc");
    EXPECT_EQ(floors[1].below, std::vector<std::string>{"state"});
}

}  // namespace
}  // namespace bearing::floors
