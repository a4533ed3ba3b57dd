// SPDX-License-Identifier: MIT
// The calculation file in the window: saved by Ctrl+S, opened by Ctrl+O into a new window with
// the same boxes, the file's name in the title, a catalogue record that changed since, and
// hostile files that change nothing. What the file holds and how it is read is the core's
// (tested with it); here: the wiring.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>
#include <string>

#include "form/calculation_file.h"
#include "form_fixture.h"
#include "window/controls.h"

namespace bearing::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

class CalculationWindowTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    std::string inDir(const char* name) const { return (dir.path() / name).string(); }
    QString title() const { return QString::fromUtf8(formSpec().title); }

    void calculate() {
        choose(0, 1);
        typeInto("Text1(0)", "5");
        typeInto("Text1(1)", "1.5");
        typeInto("Text1(2)", "1500");
        click("Command1");
    }
    void saveAs(const std::string& path) {
        messenger.calculationFile = path;
        key(Qt::Key_S, Qt::ControlModifier);
    }
    void openFile(const std::string& path) {
        messenger.calculationFile = path;
        key(Qt::Key_O, Qt::ControlModifier);
    }
    // What the user sees: every box's text and both lists' selections.
    QStringList shown() const {
        QStringList all;
        for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)", "Text2", "Text3", "Text4",
                                 "Text5", "Text6", "Text7"})
            all << boxText(name);
        all << QString::number(selectedRow("List1")) << QString::number(selectedRow("List2"));
        return all;
    }
    // «Модифицированная долговечность…» by its key, active for typing.
    QDialog* openModifiedLife() {
        QApplication::processEvents();
        key(Qt::Key_M, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>("ModifiedLifeDialog");
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            QApplication::processEvents();
            EXPECT_TRUE(dialog->isActiveWindow());
        }
        return dialog;
    }
    // Replaces a box's text as the user does: click, select all, type.
    void retype(const char* name, const QString& text) {
        click(name);
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        type(text);
    }
    // «Свойства расчета…», a text typed into its project field, and the button pressed.
    void editProject(const QString& text, QDialogButtonBox::StandardButton press) {
        form->findChild<QAction*>("propertiesAction")->trigger();
        auto* dialog = form->findChild<QDialog*>("propertiesDialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* project = dialog->findChild<QLineEdit*>("project");
        click(project);
        type(text);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(press), Qt::LeftButton);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Whether closing asks about unsaved changes; the window stays either way.
    bool closingAsks() {
        messenger.messages.clear();
        messenger.unsaved = Messenger::Unsaved::Cancel;
        form->close();
        return messenger.messages.size() == 1 && messenger.messages[0].rfind("(unsaved) ", 0) == 0;
    }
};

TEST_F(CalculationWindowTest, SavedAndOpenedInANewWindowGivesTheSameBoxes) {
    calculate();
    const QStringList before = shown();
    const std::string path = inDir("вал.bearing-life.json");
    saveAs(path);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    ASSERT_EQ(messenger.proposedCalculations.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(messenger.proposedCalculations[0])
                    .endsWith(QStringLiteral("/206.bearing-life.json")));
    EXPECT_EQ(form->windowTitle(), title() + utf8(" — вал.bearing-life.json"));

    reopen();
    EXPECT_EQ(form->windowTitle(), title());
    openFile(path);
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(form->windowTitle(), title() + utf8(" — вал.bearing-life.json"));
    typeInto("Text1(0)", "6");
    EXPECT_EQ(form->windowTitle(), title() + utf8(" — вал.bearing-life.json*"));
    // Saved again into the same file without asking.
    messenger.calculationFile.clear();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->windowTitle(), title() + utf8(" — вал.bearing-life.json"));
    const auto read = readCalculationFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedCalculation>(read));
    EXPECT_EQ(std::get<SavedCalculation>(read).loads[0], "56");
}

TEST_F(CalculationWindowTest, ClosingWithUnsavedChangesAsks) {
    using Unsaved = Messenger::Unsaved;
    const std::string path = inDir("вал.bearing-life.json");
    struct Case {
        Unsaved answer;
        bool closed;
        bool saved;
    };
    for (const Case& c : {Case{Unsaved::Cancel, false, false}, Case{Unsaved::Discard, true, false},
                          Case{Unsaved::Save, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        reopen();
        QFile::remove(QString::fromStdString(path));
        messenger.messages.clear();
        calculate();
        messenger.unsaved = c.answer;
        messenger.calculationFile = path;
        EXPECT_EQ(form->close(), c.closed);
        ASSERT_EQ(messenger.messages.size(), 1u);
        EXPECT_EQ(messenger.messages[0],
                  "(unsaved) Расчет не сохранен. Сохранить его перед выходом?");
        EXPECT_EQ(form->isVisible(), !c.closed);
        EXPECT_EQ(QFile::exists(QString::fromStdString(path)), c.saved);
    }
    // Saved and not changed since: closed without a question.
    reopen();
    openFile(path);
    messenger.messages.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(messenger.messages.empty());
}

// Saved, closed, and opened again from «Файл → Недавние расчеты» by the mouse.
TEST_F(CalculationWindowTest, ARecentCalculationOpensFromTheMenu) {
    calculate();
    const QStringList before = shown();
    saveAs(inDir("первый.bearing-life.json"));
    // «Сохранить расчет как…» asks again, where Ctrl+S would write into the first file.
    messenger.calculationFile = inDir("вал.bearing-life.json");
    form->findChild<QAction*>("saveAsAction")->trigger();
    ASSERT_EQ(messenger.proposedCalculations.size(), 2u);
    EXPECT_TRUE(form->close());
    reopen();
    auto* bar = form->findChild<QMenuBar*>("menuBar");
    auto* file = form->findChild<QMenu*>("fileMenu");
    auto* recent = form->findChild<QMenu*>("recentMenu");
    ASSERT_TRUE(bar && file && recent);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_TRUE(recent->menuAction()->isEnabled());
    QTest::mouseClick(file, Qt::LeftButton, {},
                      file->actionGeometry(recent->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(recent));
    QStringList names;
    for (QAction* item : recent->actions())
        names << item->text();
    // The latest first.
    EXPECT_EQ(names,
              (QStringList{utf8("&1 вал.bearing-life.json"), utf8("&2 первый.bearing-life.json")}));
    QTest::mouseClick(recent, Qt::LeftButton, {},
                      recent->actionGeometry(recent->actions().first()).center());
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(form->windowTitle(), title() + utf8(" — вал.bearing-life.json"));
}

// A file dropped onto the window opens; other drops are refused.
TEST_F(CalculationWindowTest, ADroppedCalculationFileOpens) {
    calculate();
    const QStringList before = shown();
    const std::string path = inDir("вал.bearing-life.json");
    saveAs(path);
    reopen();
    const auto drag = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = client()->mapTo(form.get(), QPoint(100, 137));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        return true;
    };
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path));
    EXPECT_FALSE(drag({QUrl::fromLocalFile(QString::fromStdString(inDir("balls.dat")))}));
    EXPECT_FALSE(drag({file, file}));
    EXPECT_FALSE(drag({QUrl(QStringLiteral("https://example.org/вал.bearing-life.json"))}));
    EXPECT_EQ(selectedRow("List1"), -1);
    EXPECT_TRUE(drag({file}));
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(shown(), before);
}

// «Свойства расчета…»: typed in its dialog, kept in the file and printed at the top of the
// copied report; the report without them is as before.
TEST_F(CalculationWindowTest, PropertiesAreKeptInTheFileAndHeadTheReport) {
    calculate();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString without = QApplication::clipboard()->text();
    ASSERT_FALSE(without.isEmpty());
    ASSERT_FALSE(without.contains(utf8("Проект")));
    form->findChild<QAction*>("propertiesAction")->trigger();
    auto* dialog = form->findChild<QDialog*>("propertiesDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* project = dialog->findChild<QLineEdit*>("project");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->accessibleName(), utf8("Проект"));
    for (const QChar ch : utf8("Редуктор Р-200"))
        QTest::sendKeyEvent(QTest::Click, project, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString with = QApplication::clipboard()->text();
    const qsizetype firstLineEnd = with.indexOf(QLatin1Char('\n'));
    EXPECT_EQ(with.mid(firstLineEnd + 1,
                       with.indexOf(QLatin1Char('\n'), firstLineEnd + 1) - firstLineEnd - 1),
              utf8("Проект: Редуктор Р-200"));
    QString rest = with;
    rest.remove(utf8("Проект: Редуктор Р-200\n"));
    EXPECT_EQ(rest, without);

    const std::string path = inDir("вал.bearing-life.json");
    saveAs(path);
    const auto read = readCalculationFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedCalculation>(read));
    EXPECT_EQ(std::get<SavedCalculation>(read).properties.project, "Редуктор Р-200");
    reopen();
    openFile(path);
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), with);
}

TEST_F(CalculationWindowTest, SavingIsGreyedOutUntilABearingIsChosen) {
    auto* save = form->findChild<QAction*>("saveAction");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    choose(0, 1);
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(CalculationWindowTest, AHostileFileIsRefusedWithItsMessageAndChangesNothing) {
    calculate();
    const std::string good = inDir("good.bearing-life.json");
    saveAs(good);
    QFile file(QString::fromStdString(good));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    file.close();
    const auto replaced = [&](const std::string& what, const std::string& with) {
        std::string s = bytes;
        const std::size_t at = s.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) s.replace(at, what.size(), with);
        return s;
    };
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"broken", "{"},
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"foreign", "{\"name\": \"another program\", \"items\": [1, 2, 3]}\n"},
        {"future format", replaced("\"format\": 1", "\"format\": 99")},
        {"huge", std::string(kCalculationFileBytes + 1, ' ')},
        {"not text", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"a number for a typed text", replaced("\"1500\"", "1500")},
        {"a number for the type", replaced("\"type\": \"", "\"type\": 7, \"t\": \"")},
        {"an array", "[]\n"},
        {"two objects", bytes + bytes},
    };
    reopen();
    const QStringList before = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = inDir("hostile.bearing-life.json");
        dir.write("hostile.bearing-life.json", c.content);
        messenger.messages.clear();
        openFile(path);
        ASSERT_EQ(messenger.messages.size(), 1u);
        EXPECT_TRUE(QString::fromStdString(messenger.messages[0]).startsWith(utf8("Файл расчета")))
            << messenger.messages[0];
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(form->windowTitle(), title());
    }
    messenger.messages.clear();
    openFile(inDir("none.bearing-life.json"));
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(shown(), before);
}

// The catalogue's record of 206 changed since the file was saved: the window asks which to
// take; cancelled, nothing changes.
TEST_F(CalculationWindowTest, ARecordChangedSinceIsAskedAbout) {
    calculate();
    const std::string path = inDir("changed.bearing-life.json");
    saveAs(path);
    dir.write("balls.dat", "205\t30000\t20000\t25\t52\t15\n206\t21000\t10000\t30\t62\t16\n");
    writeFiles = false;  // the changed catalogue stays
    reopen();
    const QStringList before = shown();
    openFile(path);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(messenger.messages[0]).startsWith(utf8("(record) ")));
    EXPECT_EQ(shown(), before);

    struct Case {
        bool saved;
        const char* c;
    };
    for (const Case& c : {Case{false, "21"}, Case{true, "19.5"}}) {
        SCOPED_TRACE(c.saved);
        messenger.takeSaved = c.saved;
        openFile(path);
        EXPECT_EQ(boxText("Text2"), utf8(c.c));
        EXPECT_EQ(boxText("Text1(2)"), QStringLiteral("1500"));
    }
}

// What is typed or chosen in the modified-life dialog and the properties changes the calculation
// as a box's text does: «*» in the title and the question on closing. Opening either without a
// change, or a properties dialog cancelled, changes nothing.
TEST_F(CalculationWindowTest, EditsInTheDialogsMarkTheCalculationChanged) {
    const std::string path = inDir("вал.bearing-life.json");
    const QString saved = title() + utf8(" — вал.bearing-life.json");
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool changed;
    };
    const Case cases[] = {
        {"ν typed",
         [&] {
             openModifiedLife();
             retype("nu", "46");
         },
         true},
        {"the oil's data chosen",
         [&] {
             openModifiedLife();
             QWidget* fromOil = widget("viscosityFromOil");
             click(fromOil, QPoint(8, fromOil->height() / 2));
         },
         true},
        {"a cleanliness chosen",
         [&] {
             openModifiedLife();
             widget("cleanliness")->setFocus();
             key(Qt::Key_Down);
         },
         true},
        {"Cu typed",
         [&] {
             openModifiedLife();
             retype("cu", "0.4");
         },
         true},
        {"a reliability chosen",
         [&] {
             openModifiedLife();
             widget("reliability")->setFocus();
             key(Qt::Key_Down);
         },
         true},
        {"the dialog opened and closed", [&] { openModifiedLife()->close(); }, false},
        {"a project typed, OK", [&] { editProject(utf8("Редуктор"), QDialogButtonBox::Ok); }, true},
        {"a project typed, cancelled",
         [&] { editProject(utf8("Редуктор"), QDialogButtonBox::Cancel); }, false},
        {"the properties left as they were, OK",
         [&] { editProject(QString(), QDialogButtonBox::Ok); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        calculate();
        saveAs(path);
        ASSERT_EQ(form->windowTitle(), saved);
        c.edit();
        EXPECT_EQ(form->windowTitle(), c.changed ? saved + utf8("*") : saved);
        EXPECT_EQ(closingAsks(), c.changed);
    }
}

// A calculation saved with the dialog's inputs, opened again and not touched, is unchanged,
// also once the dialog is opened to look at it.
TEST_F(CalculationWindowTest, ASavedCalculationOpenedAndNotTouchedIsUnchanged) {
    calculate();
    QDialog* dialog = openModifiedLife();
    retype("nu", "46");
    retype("cu", "0.4");
    dialog->close();
    const std::string path = inDir("вал.bearing-life.json");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    saveAs(path);
    reopen();
    openFile(path);
    const QString saved = title() + utf8(" — вал.bearing-life.json");
    EXPECT_EQ(form->windowTitle(), saved);
    EXPECT_EQ(boxText("nu"), QStringLiteral("46"));
    EXPECT_EQ(boxText("cu"), QStringLiteral("0.4"));
    openModifiedLife();
    EXPECT_EQ(form->windowTitle(), saved);
    EXPECT_FALSE(closingAsks());
}

}  // namespace
}  // namespace bearing::test
