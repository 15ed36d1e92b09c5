#include "admin/database/TextIndexDialog.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "support/Input.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/progress/Thermometer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gmock/gmock.h>

namespace {

using Event = RVTextIndexerFunctor::Event;

/// Starts the speedup, and answers how many entries are left to index.
int RunSpeedup(MNDatabase& database, bool pressEscape)
{
    MNIndexTextDlg dialog(nullptr);
    dialog.Create();
    Activate(dialog);
    EXPECT_TRUE(dialog.Control(Ctl::Ok).isVisible());
    if (pressEscape) // seen at the builder's first progress report
        QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    dialog.Control(Ctl::Ok).setFocus();
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), Ctl::Ok);
    return database.GetTextIndexState().value_or(-1);
}

TEST(TextIndexNotices, AWaitKeepsTheTextOnceAndTheResumeGivesItBack)
{
    QLabel notice("Ready");
    const bool cancelled = false;
    RVTextIndexerUIFunctor functor(notice, cancelled);

    functor.Notify(Event::Resumed);
    EXPECT_EQ(notice.text(), "Indexing resumed");

    notice.setText("Ready");
    functor.Notify(Event::CannotStart);
    functor.Notify(Event::Suspended);
    EXPECT_EQ(notice.text(), LoadString(Str::IndexingSuspended));
    functor.Notify(Event::Resumed);
    EXPECT_EQ(notice.text(), "Ready");
}

TEST(TextIndexDialog, AStoppedSpeedupGoesOnFromWhereItStopped)
{
    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    std::vector<EntryRecord> records(2500, book->NewRecord(EntryType::Address));
    for (std::size_t index = 0; index < records.size(); ++index)
        records[index].address.last = QString("Quill%1").arg(index);
    ASSERT_EQ(book->AddEntries(records), Status::Ok);

    const int left = RunSpeedup(book.Database(), true);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 2500);
    EXPECT_EQ(RunSpeedup(book.Database(), false), 0);

    MNIndexTextDlg indexed(nullptr);
    indexed.Create();
    Activate(indexed);
    EXPECT_EQ(indexed.ControlText(text_index::Notice), LoadString(Str::CompletelyIndexed));
    EXPECT_FALSE(indexed.Control(Ctl::Ok).isVisible());
    const auto& bar = indexed.Control<MNThermometerControl>(text_index::Progress);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.text(), "") << "a bar of no range shows no percentage";
}

} // namespace
