// SPDX-License-Identifier: MIT
// The window's command line, through the built program and through runProgram in this process.
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "form/command_line.h"
#include "form/form_load.h"
#include "form_fixture.h"
#include "window/program.h"

namespace bearing::test {
namespace {

struct Outcome {
    int status = -1;
    QString out, err;
};

// The program with the arguments, in the working directory, on the offscreen platform (where
// no dialog waits for a click) unless told another environment. Qt may write its own warnings
// to the error stream first.
Outcome runProgramProcess(const QStringList& args, const std::filesystem::path& workDir,
                          std::optional<QProcessEnvironment> env = std::nullopt) {
    if (!env) {
        env = QProcessEnvironment::systemEnvironment();
        env->insert("QT_QPA_PLATFORM", "offscreen");
    }
    QProcess program;
    program.setProcessEnvironment(*env);
    program.setWorkingDirectory(QString::fromStdString(workDir.string()));
    program.start(QStringLiteral(BEARING_LIFE_PROGRAM), args);
    Outcome run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    if (program.exitStatus() == QProcess::NormalExit) run.status = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QString u(const char* text) { return QString::fromUtf8(text); }

// --help and --version answer before Qt starts: no display is needed, even where the platform
// asked for is an X server that isn't there.
TEST(WindowCommandLineProgram, HelpAndVersionNeedNoDisplay) {
    TempDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const Outcome help = runProgramProcess({"--help"}, dir.path(), env);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        help.out.startsWith(u("Использование: bearing-life [ПАПКА] [ФАЙЛ.bearing-life.json]\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u("--version"))) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());
    const Outcome version = runProgramProcess({"--version"}, dir.path(), env);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QString::fromStdString(windowVersionText()));
}

TEST(WindowCommandLineProgram, ABadCommandLineIsSaidOnTheErrorStreamWithStatus2) {
    TempDir dir;
    dir.write("file", "");
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"--folder"}, "bearing-life: нет параметра «--folder»\n"},
        {{".", "."}, "bearing-life: лишний аргумент «.»: папка каталога уже указана\n"},
        {{"нет"}, "bearing-life: папка «нет» не найдена\n"},
        {{"file"}, "bearing-life: «file» — не папка\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = runProgramProcess(c.args, dir.path());
        EXPECT_EQ(run.status, kWindowUsageExit);
        EXPECT_TRUE(run.err.endsWith(u(c.message) + u("Справка: bearing-life --help\n")))
            << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

// Read before Qt starts too: with no display and nothing else in the environment, the message
// and status 2, not Qt's abort; Qt's own options still stand beside the folder.
TEST(WindowCommandLineProgram, ABadCommandLineNeedsNoDisplay) {
    TempDir dir;
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"--bogus"}, "bearing-life: нет параметра «--bogus»\n"},
        {{"-platform", "xcb", "--bogus"}, "bearing-life: нет параметра «--bogus»\n"},
        {{"-style=fusion", u("нет")}, "bearing-life: папка «нет» не найдена\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = runProgramProcess(c.args, dir.path(), QProcessEnvironment());
        EXPECT_EQ(run.status, kWindowUsageExit);
        EXPECT_EQ(run.err, u(c.message) + u("Справка: bearing-life --help\n"));
        EXPECT_EQ(run.out, QString());
    }
}

// The folder's files are read, not the working directory's: a folder without the type list
// ends the program as a working directory without it does, with the hint at another folder.
// Qt's own options stand beside it.
TEST(WindowCommandLineProgram, ReadsTheTypeListFromTheFolderGiven) {
    TempDir dir;
    dir.write(kTypeListFile, kTypeList);
    std::filesystem::create_directory(dir.path() / "пусто");
    for (const QStringList& args :
         {QStringList{u("пусто")}, QStringList{"-platform", "offscreen", u("пусто")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome run = runProgramProcess(args, dir.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.endsWith(u("Не удалось открыть файл «tarvel.cfg»: файл не найден.\n") +
                                     u(kOtherFolderHint) + u("\n")))
            << run.err.toStdString();
    }
}

// In this process: the window started on a folder lists that folder's types, and the working
// directory is the folder from then on, as if the program had been started there.
TEST(WindowCommandLineProgram, TheWindowOnAFolderListsItsTypes) {
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "каталог";
    std::filesystem::create_directory(folder);
    dir.write("каталог/" + std::string(kTypeListFile), "Один\nДва\n");
    int listed = -1;
    QTimer::singleShot(0, [&listed] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* types = w->findChild<QListView*>("List1");
            if (types == nullptr || !w->isVisible()) continue;
            listed = types->model()->rowCount();
            w->close();
        }
    });
    RecordingMessenger messenger;
    EXPECT_EQ(runProgram({"каталог"}, messenger), 0);
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(std::filesystem::current_path(), folder);
}

}  // namespace
}  // namespace bearing::test
