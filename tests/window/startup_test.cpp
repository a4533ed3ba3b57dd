// SPDX-License-Identifier: MIT
// Start-up and files that can't be opened: a message naming the file, then the end.
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "form/form_load.h"
#include "form_fixture.h"
#include "window/program.h"

namespace bearing::test {
namespace {

bool anyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) return true;
    }
    return false;
}

TEST(Startup, WithoutTheTypeListTheProgramReportsItAndEndsWithoutAWindow) {
    TempDir dir;
    RecordingMessenger messenger;
    EXPECT_EQ(runForm1(messenger), 1);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_NE(messenger.messages[0].find("«tarvel.cfg»"), std::string::npos);
    EXPECT_NE(messenger.messages[0].find("файл не найден"), std::string::npos);
    EXPECT_FALSE(messenger.windowShownAtMessage);
    EXPECT_FALSE(anyWindowShown());
}

// The program itself, in a directory without tarvel.cfg. On the offscreen platform nobody
// could close a message box, so the program writes the message to the error stream alone.
TEST(Startup, TheProgramEndsWithAnErrorStatusAndTheMessage) {
    TempDir dir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    program.start(QStringLiteral(BEARING_LIFE_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(
        error.contains(QString::fromUtf8("Не удалось открыть файл «tarvel.cfg»: файл не найден.")))
        << error.toStdString();
}

class StartupFormTest : public FormTest {};

TEST_F(StartupFormTest, AnEmptyTypeListStillOpensTheWindow) {
    writeFiles = false;
    dir.write(kTypeListFile, "");
    open();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(list("List1")->model()->rowCount(), 0);
    EXPECT_TRUE(messenger.messages.empty());
}

// A catalogue file that can't be opened ends the program after the message; List2 has been
// emptied by then, as the load did before it failed.
TEST_F(StartupFormTest, AMissingCatalogueIsReportedAndEndsTheProgram) {
    open();
    choose(0, 1);
    ASSERT_EQ(list("List2")->model()->rowCount(), 3);
    std::filesystem::remove(dir.path() / "roll2.dat");
    QSignalSpy fatal(form.get(), &Form1::fatalError);
    clickRow("List1", 2);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_NE(messenger.messages[0].find("«roll2.dat»"), std::string::npos);
    EXPECT_NE(messenger.messages[0].find("файл не найден"), std::string::npos);
    EXPECT_TRUE(messenger.windowShownAtMessage);  // the box belongs to the window
    EXPECT_EQ(fatal.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(list("List2")->model()->rowCount(), 0);
    // Nothing runs any more while the program ends.
    state.Text7.text = "206";
    button("Command2")->click();
    EXPECT_EQ(state.Text7.text, "206");
}

}  // namespace
}  // namespace bearing::test
