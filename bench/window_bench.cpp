// SPDX-License-Identifier: MIT
// The same actions through the real window on Qt's offscreen platform: from the user's click
// to the view painted again. Each figure counts how often List2 was painted per click: once
// per event, however many selections the procedure made inside it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>

#include "bench_data.h"
#include "figures.h"
#include "state/form_state.h"
#include "window/form1.h"
#include "window/messenger.h"

namespace bearing::bench {
namespace {

class StopOnFileError : public Messenger {
  public:
    void fileError(QWidget*, const FileError& error) override {
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
    void outOfMemory(QWidget*) override {
        std::fprintf(stderr, "%s\n", kOutOfMemoryMessage);
        std::abort();
    }
};

// Counts the paint events of one widget, or of every widget when it watches the application.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A shown window over the generated catalogue of `lines` lines.
class ShownForm {
  public:
    explicit ShownForm(int lines) {
        enterCatalogue(lines);
        form_ = std::make_unique<Form1>(state_, messenger_);
        if (!form_->load()) std::abort();
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get())) std::abort();
        form_->activateWindow();
        settle();
        list2Paints_ = std::make_unique<PaintCounter>(list("List2")->viewport());
    }

    template <typename T = QWidget>
    T* find(const char* name) const {
        T* w = form_->findChild<T*>(QString::fromUtf8(name));
        if (w == nullptr) std::abort();
        return w;
    }
    QListView* list(const char* name) const { return find<QListView>(name); }

    void clickRow(const char* listName, int row) {
        QListView* view = list(listName);
        const QModelIndex index = view->model()->index(row, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }

    // Runs what the click left to do, short of waiting for the next paint.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // After an untimed step: paints at once what it changed, so that the timed action
    // meets a window with nothing left to paint.
    void paintNow() {
        settle();
        form_->repaint();
        settle();
    }

    // Times one user action up to the end of the window's next paint, and counts List2's
    // paints meanwhile. Qt paints on a timer after the event, so the wait for the paint is
    // part of the figure.
    template <typename Action>
    void timed(benchmark::State& state, Action action) {
        PaintCounter anyWidget(qApp);
        const int before = list2Paints_->paints;
        const auto start = std::chrono::steady_clock::now();
        action();
        const auto handled = std::chrono::steady_clock::now();
        QElapsedTimer limit;
        limit.start();
        while (anyWidget.paints == 0 && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The rest of the same paint pass.
        QCoreApplication::processEvents();
        const auto stop = std::chrono::steady_clock::now();
        if (anyWidget.paints == 0) state.SkipWithError("no paint after the click");
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        paints_ += list2Paints_->paints - before;
        paintSeconds_ += std::chrono::duration<double>(stop - handled).count();
    }

    void reportPaints(benchmark::State& state) const {
        state.counters["List2_paints"] =
            benchmark::Counter(paints_, benchmark::Counter::kAvgIterations);
        // The part of the figure after the procedure and the update of the widgets: the paint.
        state.counters["paint_ms"] =
            benchmark::Counter(paintSeconds_ * 1e3, benchmark::Counter::kAvgIterations);
    }

    FormState& state() { return state_; }

  private:
    FormState state_;
    StopOnFileError messenger_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<PaintCounter> list2Paints_;
    double paints_ = 0;
    double paintSeconds_ = 0;
};

// Choosing roll2: List1_Click reads the catalogue and List2 shows it. Between clicks the
// fifth type, which has no catalogue, empties List2 untimed, so each click is a real change.
void BM_Window_List1_Click(benchmark::State& state) {
    ShownForm w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.clickRow("List1", kNoCatalogue);
        w.paintNow();
        w.timed(state, [&] { w.clickRow("List1", kRoll2); });
    }
    if (count(w.state().List2) != state.range(0)) state.SkipWithError("catalogue not loaded");
    w.reportPaints(state);
}

// A search without a match: the walk selects every entry, then the first.
void BM_Window_Command2_Click_NoMatch(benchmark::State& state) {
    ShownForm w(static_cast<int>(state.range(0)));
    w.clickRow("List1", kRoll2);
    ShownForm::settle();
    QTest::keyClicks(w.find("Text7"), "NO SUCH");
    w.paintNow();
    for (auto _ : state) {
        // Untimed: another entry first, so that the search moves the selection back to the
        // first one and the list has something to show; then into the search box, where the
        // user types before pressing the button.
        w.clickRow("List2", 5);
        w.click("Text7");
        w.paintNow();
        w.timed(state, [&] { w.click("Command2"); });
    }
    if (w.state().foundIndex != state.range(0)) state.SkipWithError("the search found something");
    w.reportPaints(state);
}

// Selecting a designation, alternately the first and the second.
void BM_Window_List2_Click(benchmark::State& state) {
    ShownForm w(kCapacity);
    w.clickRow("List1", kRoll2);
    w.paintNow();
    int row = 0;
    for (auto _ : state) {
        w.timed(state, [&] { w.clickRow("List2", row); });
        row = 1 - row;
    }
    w.reportPaints(state);
}

void BM_Window_Command1_Click(benchmark::State& state) {
    ShownForm w(kCapacity);
    w.clickRow("List1", kRoll2);
    w.clickRow("List2", 0);
    ShownForm::settle();
    QTest::keyClicks(w.find("Text1(0)"), "10");
    QTest::keyClicks(w.find("Text1(1)"), "3");
    QTest::keyClicks(w.find("Text1(2)"), "500");
    w.paintNow();
    for (auto _ : state)
        w.timed(state, [&] { w.click("Command1"); });
    if (w.state().Text6.text.empty()) state.SkipWithError("no life calculated");
    w.reportPaints(state);
}

BENCHMARK(BM_Window_List1_Click)
    ->Arg(kCapacity)
    ->Arg(kTypical)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_Window_Command2_Click_NoMatch)
    ->Arg(kCapacity)
    ->Arg(kTypical)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_Window_List2_Click)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(withMinimum);
BENCHMARK(BM_Window_Command1_Click)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(withMinimum);

}  // namespace
}  // namespace bearing::bench
