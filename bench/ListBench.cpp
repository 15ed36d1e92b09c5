// Moving about in the address list, from the key or click to the painted window. The second argument of each benchmark
// says whether the list is under a search with ten hits.
#include "SampleBook.h"
#include "Targets.h"
#include "rvdb/AccessMgr.h"
#include "sample/SampleData.h"
#include "support/RecordingWorkspace.h"
#include "ui/tabs/ViewTabs.h"
#include "views/lists/PeopleView.h"
#include "views/pane/ScrollBar.h"
#include "views/pane/ViewPane.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Keeps a shown address list for one benchmark, set up from its two arguments. Measure puts the
// list back untimed before each step, so every iteration starts from the same place.
class OpenList
{
public:
    explicit OpenList(const benchmark::State& state)
        : mDatabase(OpenSample(static_cast<int>(state.range(0)))), mWorkspace(*mDatabase)
    {
        mClient.resize(1000, 500); // too low for ten entries, so that those scroll too
        mClient.show();
        mView = new MNPeopleView(mClient);
        // The search is applied before the view is shown, so the first painting already has the
        // hits only.
        if (state.range(1) != 0) {
            mView->AccessMgr().Criteria().keyPhrase.ParsePhrase(kSampleRareWord, MNKeyPhrase::Match::WholeWords);
            mView->ReapplySearch();
        }
        mView->show();
        // Handles the first showing and painting here, which would otherwise fall into the first
        // iteration.
        QApplication::processEvents();
    }

    MNPeopleView& View() const { return *mView; }
    MNViewPane& Pane() const { return *mView->ActivePane(); }
    MNScrollBar& Bar() const { return *Pane().findChild<MNScrollBar*>(); }
    void Press(Qt::Key key) const { QTest::keyClick(&Pane(), key); }

    /// Times `move` and the painting that follows. `back` undoes it.
    void Measure(benchmark::State& state, const std::function<void()>& move, const std::function<void()>& back)
    {
        for (auto _ : state) {
            state.PauseTiming();
            // The way back and its painting are handled while the clock stands still. Without the
            // events processed here, that painting would be charged to the next move.
            back();
            QApplication::processEvents();
            // Drops what the workspace recorded, so that it does not grow with the number of
            // iterations.
            mWorkspace.calls.clear();
            state.ResumeTiming();
            move();
            // Asks for a painting even if the move changed nothing on the screen. The call only
            // queues it; processing the events below carries it out within the timed part.
            Pane().update();
            QApplication::processEvents();
        }
    }

    void MeasureFromStart(benchmark::State& state, const std::function<void()>& move)
    {
        Measure(state, move, [this] { Pane().GoToStart(); });
    }

private:
    // The order matters: members are destroyed in reverse, so the window area goes first, while
    // the workspace and the database that it may still use exist.
    std::unique_ptr<MNDatabase> mDatabase;
    RecordingWorkspace mWorkspace;
    QMdiArea mClient;
    MNPeopleView* mView;
};

void ListLineStep(benchmark::State& state)
{
    OpenList list(state);
    // Counts the rows of the list as it stands, so under the search with ten hits the middle is
    // row 5. It is worked out once, outside the timing.
    const int middle = list.Pane().Order().Count() / 2;
    list.Measure(
        state, [&] { list.Press(Qt::Key_Up); }, [&] { list.Pane().ScrollTo(middle); });
}

void ListPageStep(benchmark::State& state)
{
    OpenList list(state);
    const int middle = list.Pane().Order().Count() / 2;
    list.Measure(
        state, [&] { list.Press(Qt::Key_PageUp); }, [&] { list.Pane().ScrollTo(middle); });
}

void ListHome(benchmark::State& state)
{
    OpenList list(state);
    // Pressed once untimed, so that work done only the first time stays out of the figures.
    list.Press(Qt::Key_Home);
    list.Measure(
        state, [&] { list.Press(Qt::Key_Home); }, [&] { list.Pane().GoToEnd(); });
}

void ListEnd(benchmark::State& state)
{
    OpenList list(state);
    list.Press(Qt::Key_End);
    list.MeasureFromStart(state, [&] { list.Press(Qt::Key_End); });
}

void ListLetterTab(benchmark::State& state)
{
    OpenList list(state);
    MNViewTabsControl& tabs = list.View().Tabs();
    list.Pane().ScrollTo(list.Pane().Order().Count() / 2);
    // Taken while the list stands in the middle, so the current tab is the one that belongs there.
    // Each iteration then starts at the top and clicks that same point, which makes it a long
    // jump.
    const QPoint tab = tabs.TabRect(tabs.GetCurTab()).center();
    list.MeasureFromStart(state, [&] { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tab); });
}

void ListFindName(benchmark::State& state)
{
    OpenList list(state);
    PaneOrder& order = list.Pane().Order();
    // The name is read from the middle row beforehand, so only the search for it is timed.
    const QString name = order.KeyAt(order.Count() / 2).GetData();
    list.MeasureFromStart(state, [&] { list.View().GotoName(name); });
}

void ListThumbDrag(benchmark::State& state)
{
    OpenList list(state);
    list.MeasureFromStart(state, [&bar = list.Bar()] {
        bar.setSliderDown(true);
        bar.setSliderPosition(bar.maximum() / 2);
        // Lets the list follow the thumb while it is still held down, as in a real drag; released
        // at once, the step in between would be missed.
        QApplication::processEvents();
        bar.setSliderDown(false);
    });
}

void ListSelectAll(benchmark::State& state)
{
    OpenList list(state);
    const std::int64_t before = list.Pane().Order().RecordsRead();
    // There is nothing to put back, so from the second iteration on the entries are selected
    // already.
    list.Measure(
        state, [&] { list.View().SelectAll(); }, [] {});
    // The difference is the total over all iterations, not an average, so one record read in any
    // of them breaks the limit of 0.
    state.counters["records"] = static_cast<double>(list.Pane().Order().RecordsRead() - before);
}

// Registers four runs of each benchmark, named by both arguments: /1000/0, /1000/1, /1000000/0 and
// /1000000/1.
void BothBooks(benchmark::internal::Benchmark* each)
{
    each->ArgsProduct({{kSmallBook, kLargeBook}, {0, 1}});
}

BENCHMARK(ListLineStep)->Apply(BothBooks);
BENCHMARK(ListPageStep)->Apply(BothBooks);
BENCHMARK(ListHome)->Apply(BothBooks);
BENCHMARK(ListEnd)->Apply(BothBooks);
BENCHMARK(ListLetterTab)->Apply(BothBooks);
BENCHMARK(ListFindName)->Apply(BothBooks);
BENCHMARK(ListThumbDrag)->Apply(BothBooks);
// Its target is a count of records and not a ratio, so it needs no small book to compare with.
BENCHMARK(ListSelectAll)->Args({kLargeBook, 0});

// Builds the benchmark names from the function name and both arguments, so `name` must be spelled
// exactly as registered above.
Targets AsFastAsInASmallBook(const std::string& work, const std::string& name)
{
    return {Ratio{"list of 1,000,000: " + work, name + "/1000000/0", name + "/1000/0", 2},
            Ratio{"  the same under a search with 10 hits", name + "/1000000/1", name + "/1000/1", 2}};
}

const Targets kTargets[] = {
    AsFastAsInASmallBook("line step", "ListLineStep"),
    AsFastAsInASmallBook("page step", "ListPageStep"),
    AsFastAsInASmallBook("Home", "ListHome"),
    AsFastAsInASmallBook("End", "ListEnd"),
    AsFastAsInASmallBook("letter tab", "ListLetterTab"),
    AsFastAsInASmallBook("Find Name", "ListFindName"),
    AsFastAsInASmallBook("thumb drag", "ListThumbDrag"),
    {Limit{"list of 1,000,000: Select All", "ListSelectAll/1000000/0", "records", 0}},
};

} // namespace
