// SPDX-License-Identifier: MIT
// Memory that runs out during an event is reported, as a file error is, and ends the program
// without an abort. This test program replaces operator new: while a limit is set, any
// request of that size or more fails, as it would with the address space used up. Qt's own
// containers allocate with malloc and are not touched.
#include <QDialog>
#include <QSignalSpy>
#include <atomic>
#include <cstdlib>
#include <new>

#include "form/form_load.h"
#include "form/selection_texts.h"
#include "form_fixture.h"
#include "support/generated_catalogue.h"

namespace {

std::atomic<std::size_t> failFrom{0};  // bytes; 0: every request is served

}  // namespace

void* operator new(std::size_t size) {
    const std::size_t limit = failFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Every form of new and delete that the others would otherwise serve is replaced with them:
// a sanitizer's own nothrow new (std::stable_sort's buffer) freed by this delete is a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    const std::size_t limit = failFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace bearing::test {
namespace {

// Requests of `bytes` or more fail while it lives.
class MemoryLimit {
  public:
    explicit MemoryLimit(std::size_t bytes) { failFrom = bytes; }
    ~MemoryLimit() { failFrom = 0; }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
};

class OutOfMemoryTest : public FormTest {};

// Reading the type list needs a buffer that can't be had: the same report as for a type list
// that can't be opened, and no window.
TEST_F(OutOfMemoryTest, AtStartUpTheTypeListIsReportedAndNoWindowOpens) {
    dir.write(kTypeListFile, kTypeList);
    form = std::make_unique<Form1>(state, messenger);
    bool loaded = true;
    {
        const MemoryLimit limit(32 * 1024);
        loaded = form->load();
    }
    EXPECT_FALSE(loaded);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              "Не удалось прочитать файл «tarvel.cfg»: недостаточно памяти.");
    EXPECT_FALSE(messenger.windowShownAtMessage);
}

// A search whose key can't be copied: reported while the window is shown, then the window
// ends as after a file error, and nothing runs any more.
TEST_F(OutOfMemoryTest, DuringAnEventItIsReportedAndTheProgramEnds) {
    open();
    choose(0, 1);
    state.Text7.text = std::string(8 * 1024 * 1024, '2');  // more than the limit below
    QSignalSpy fatal(form.get(), &Form1::fatalError);
    {
        const MemoryLimit limit(4 * 1024 * 1024);
        click("Command2");
    }
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0], "Недостаточно памяти.");
    EXPECT_TRUE(messenger.windowShownAtMessage);
    EXPECT_EQ(fatal.count(), 1);
    EXPECT_FALSE(form->isVisible());
    state.Text7.text = "206";
    button("Command2")->click();
    EXPECT_EQ(state.Text7.text, "206");
}

// The selection walks a copy of the window's state: without the memory for it, the dialog
// says so in place of the list, and the window goes on as it was.
TEST_F(OutOfMemoryTest, TheSelectionSaysSoAndTheWindowGoesOn) {
    writeFiles = false;
    dir.write(kTypeListFile, kTypeList);
    dir.write("balls.dat", generatedCatalogue(0, 20000, 1));  // List2's items: over 600 KB
    open();
    clickRow("List1", 0);
    typeInto("Text1(0)", "2");
    typeInto("Text1(2)", "1000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    auto* dialog = form->findChild<QDialog*>("SelectionDialog");
    ASSERT_NE(dialog, nullptr);
    auto* hours = dialog->findChild<QLineEdit*>("hours");
    QSignalSpy fatal(form.get(), &Form1::fatalError);
    {
        const MemoryLimit limit(256 * 1024);
        QTest::keyClicks(hours, "100");
    }
    EXPECT_EQ(dialog->findChild<QLabel*>("message")->text(),
              QString::fromUtf8(kSelectionOutOfMemoryText));
    EXPECT_EQ(fatal.count(), 0);
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_TRUE(form->isVisible());
    // With the memory back, the next change lists.
    QTest::keyClicks(hours, "0");
    EXPECT_TRUE(dialog->findChild<QLabel*>("message")->text().isEmpty());
}

}  // namespace
}  // namespace bearing::test
