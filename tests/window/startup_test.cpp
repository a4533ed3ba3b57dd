// SPDX-License-Identifier: MIT
// Start-up and files that can't be opened: a message naming the file, then the end.
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "form/command_line.h"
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
    RecordingMessenger messenger;  // answers the offer of another folder with «Выход»
    EXPECT_EQ(runForm1(messenger), 1);
    ASSERT_EQ(messenger.messages.size(), 2u);
    EXPECT_NE(messenger.messages[0].find("«tarvel.cfg»"), std::string::npos);
    EXPECT_NE(messenger.messages[0].find("файл не найден"), std::string::npos);
    EXPECT_EQ(messenger.messages[1], "(offer)");  // after the message
    EXPECT_FALSE(messenger.windowShownAtMessage);
    EXPECT_FALSE(anyWindowShown());
}

// The window shown on the first folder chosen that has a type list: each folder without one
// gets the message again, then the offer; the one chosen is the working folder from then on.
TEST(Startup, AFolderChosenAfterTheMessageIsReadAsIfStartedThere) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "пусто");
    std::filesystem::create_directories(dir.path() / "каталог");
    dir.write("каталог/" + std::string(kTypeListFile), kTypeList);
    RecordingMessenger messenger;
    messenger.folders = {(dir.path() / "нет").string(), (dir.path() / "пусто").string(),
                         (dir.path() / "каталог").string()};
    int listed = -1;
    QTimer::singleShot(0, [&listed] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* types = w->findChild<QListView*>("List1");
            if (types == nullptr || !w->isVisible()) continue;
            listed = types->model()->rowCount();
            w->close();
        }
    });
    EXPECT_EQ(runForm1(messenger), 0);
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "каталог");
    const std::string notFound = "Не удалось открыть файл «tarvel.cfg»: файл не найден.";
    const std::vector<std::string> expected = {
        notFound, "(offer)", "папка «" + (dir.path() / "нет").string() + "» не найдена",
        notFound, "(offer)",  // still in the first folder
        notFound, "(offer)",  // in «пусто»
    };
    EXPECT_EQ(messenger.messages, expected);
}

// The real boxes, where a user could answer them (under an X server): the message, then the
// offer, whose «Выбрать папку…» opens Qt's folder chooser from the working folder.
TEST(Startup, TheOfferIsAQuestionAndThenQtsFolderChooser) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "no box is shown where nobody could answer it";
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "каталог");
    dir.write("каталог/" + std::string(kTypeListFile), kTypeList);
    QStringList seen;
    std::function<void()> answer = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
            QAbstractButton* press = box->buttons().constLast();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(kChooseCatalogueText)) press = b;
            press->click();
        } else if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
            seen << chooser->windowTitle() << chooser->directory().absolutePath();
            chooser->setDirectory(QString::fromStdString((dir.path() / "каталог").string()));
            static_cast<QDialog*>(chooser)->accept();  // its «Выбрать»
        } else if (modal == nullptr) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Form1" && w->isVisible()) {
                    w->close();
                    return;
                }
        }
        QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(0, answer);
    MessageBoxMessenger messenger;
    EXPECT_EQ(runForm1(messenger), 0);
    EXPECT_EQ(std::filesystem::current_path(), dir.path() / "каталог");
    ASSERT_GE(seen.size(), 6);
    EXPECT_TRUE(seen[0].contains(QString::fromUtf8("«tarvel.cfg»")));
    EXPECT_EQ(seen.mid(2, 3),
              QStringList({QString::fromUtf8(kChooseCatalogueQuestion),
                           QString::fromUtf8(kChooseCatalogueText), QString::fromUtf8(kExitText)}));
    EXPECT_EQ(seen.mid(5, 2), QStringList({QString::fromUtf8(kCatalogueFolderTitle),
                                           QString::fromStdString(dir.path().string())}));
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
