// SPDX-License-Identifier: MIT
// The window's command line: bearing-life [ПАПКА] [ФАЙЛ], --help, --version.
#include "form/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace bearing {
namespace {

using Action = WindowCommandLine::Action;

TEST(WindowCommandLine, ReadsAFolderHelpVersionAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::optional<std::string> folder;
        std::string error;
    };
    const Case cases[] = {
        {{}, Action::Run, std::nullopt, ""},
        {{"каталог"}, Action::Run, "каталог", ""},
        {{"/usr/share/bearing-life"}, Action::Run, "/usr/share/bearing-life", ""},
        {{"--", "-папка"}, Action::Run, "-папка", ""},
        {{"-"}, Action::Run, "-", ""},
        {{"--help"}, Action::Help, std::nullopt, ""},
        {{"-h"}, Action::Help, std::nullopt, ""},
        {{"каталог", "--help"}, Action::Help, std::nullopt, ""},
        {{"--version"}, Action::Version, std::nullopt, ""},
        {{"--version", "--help"}, Action::Version, std::nullopt, ""},
        {{"--", "--help"}, Action::Run, "--help", ""},
        {{"--folder"}, Action::Error, std::nullopt, "нет параметра «--folder»"},
        {{"-C", "каталог"}, Action::Error, std::nullopt, "нет параметра «-C»"},
        {{"--bogus", "--help"}, Action::Error, std::nullopt, "нет параметра «--bogus»"},
        {{"a", "b"},
         Action::Error,
         std::nullopt,
         "лишний аргумент «b»: папка каталога уже указана"},
        {{"a", "--", "b"},
         Action::Error,
         std::nullopt,
         "лишний аргумент «b»: папка каталога уже указана"},
        {{""}, Action::Error, std::nullopt, "пустое имя папки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const WindowCommandLine line = parseWindowCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Run) {
            EXPECT_EQ(line.folder, c.folder);
        }
        EXPECT_EQ(line.error, c.error);
    }
}

// A calculation file is told from the folder by its ending, in any place, once.
TEST(WindowCommandLine, ACalculationFileIsOpenedBesideTheFolder) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> folder;
        std::optional<std::string> calculation;
        std::string error;
    };
    const Case cases[] = {
        {{"вал.bearing-life.json"}, std::nullopt, "вал.bearing-life.json", ""},
        {{"каталог", "a/вал.BEARING-LIFE.JSON"}, "каталог", "a/вал.BEARING-LIFE.JSON", ""},
        {{"вал.bearing-life.json", "каталог"}, "каталог", "вал.bearing-life.json", ""},
        {{"--", "-в.bearing-life.json"}, std::nullopt, "-в.bearing-life.json", ""},
        {{"вал.json"}, "вал.json", std::nullopt, ""},
        {{"a.bearing-life.json", "b.bearing-life.json"},
         std::nullopt,
         std::nullopt,
         "лишний аргумент «b.bearing-life.json»: файл расчета уже указан"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const WindowCommandLine line = parseWindowCommandLine(c.args);
        EXPECT_EQ(line.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.calculation, c.calculation);
    }
}

// Before the toolkit starts, its options are passed over with their values, in each of the
// forms it takes; after "--", or not the toolkit's, they are the folder or an unknown option.
TEST(WindowCommandLine, PassesOverTheToolkitsOwnOptions) {
    const ToolkitOption toolkit[] = {{"style", true}, {"reverse", false}};
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::optional<std::string> folder;
        std::string error;
    };
    const Case cases[] = {
        {{"-style", "fusion", "каталог"}, Action::Run, "каталог", ""},
        {{"каталог", "--style", "fusion"}, Action::Run, "каталог", ""},
        {{"-style=fusion", "каталог"}, Action::Run, "каталог", ""},
        {{"-style", "--help"}, Action::Run, std::nullopt, ""},  // the value, whatever it reads
        {{"-style"}, Action::Run, std::nullopt, ""},
        {{"-reverse", "-reverse"}, Action::Run, std::nullopt, ""},
        {{"-reverse=1"}, Action::Error, std::nullopt, "нет параметра «-reverse=1»"},
        {{"-styles"}, Action::Error, std::nullopt, "нет параметра «-styles»"},
        {{"-style", "fusion", "--bogus"}, Action::Error, std::nullopt, "нет параметра «--bogus»"},
        {{"--", "-reverse"}, Action::Run, "-reverse", ""},
        {{"-reverse", "a", "b"},
         Action::Error,
         std::nullopt,
         "лишний аргумент «b»: папка каталога уже указана"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const WindowCommandLine line = parseWindowCommandLine(c.args, toolkit);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.error, c.error);
    }
    // Without the toolkit's list, they are unknown options.
    EXPECT_EQ(parseWindowCommandLine({"-reverse"}).error, "нет параметра «-reverse»");
}

TEST(WindowCommandLine, EntersTheFolderAsTheWorkingDirectory) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "каталог");
    dir.write("file", "");
    EXPECT_EQ(enterFolder("нет"), "папка «нет» не найдена");
    EXPECT_EQ(enterFolder("file"), "«file» — не папка");
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    EXPECT_EQ(enterFolder("каталог"), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "каталог");
}

TEST(WindowCommandLine, HelpVersionAndErrorTexts) {
    EXPECT_TRUE(windowHelpText().starts_with(
        "Использование: bearing-life [ПАПКА] [ФАЙЛ.bearing-life.json]\n"));
    EXPECT_EQ(windowVersionText(), std::string("bearing-life ") + BEARING_VERSION + "\n");
    EXPECT_EQ(windowUsageError("нет параметра «-x»"),
              "bearing-life: нет параметра «-x»\nСправка: bearing-life --help\n");
}

}  // namespace
}  // namespace bearing
