/*
 * Works the search dialogs with simulated keys and clicks, and checks the entries that each search
 * lets through. A handler must be queued before the call that opens its dialog, since that call
 * returns only when the dialog has closed. The tests then compare three things: the SearchChange
 * returned, the criteria kept by the search object, and the entries collected. They pay special
 * attention to cancelled, refused and failed searches, which must not leave half a search behind.
 * The last tests cover the small dialogs that find a name or date or scan for days with entries.
 */
#include "SearchTest.h"
#include "editor/SearchStrings.h"
#include "rvdb/store/Store.h"
#include "search/CustomSearchDialog.h"
#include "search/FindDateDialog.h"
#include "search/FindNameDialog.h"
#include "search/ScanTimeDialog.h"
#include "support/Desktop.h"
#include "support/MockListView.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

#include <sqlite3.h>

namespace {

class WordSearchTest : public SearchTest
{
protected:
    WordSearchTest()
    {
        for (const char* name : {"Smith", "Smiley", "Jones"})
            book.AddAddress(name);
    }

    // Opens the dialog with act as its handler and returns what the search reports once it has
    // closed.
    SearchChange Run(std::function<void(QDialog&)> act)
    {
        script.ExpectDialog(Dlg::SearchByWord, std::move(act));
        return search.MnAccess(AccessType::Word);
    }
};

TEST_F(WordSearchTest, FindsBeginningsOrWholeWordsAndClears)
{
    using namespace search_by_word;
    EXPECT_EQ(Run([this](QDialog& dialog) {
                  EXPECT_FALSE(IsEnabled(dialog, Clear));
                  // The message is expected before the keys are sent, because Enter brings it up
                  // at once. The dialog stays open for another try.
                  script.ExpectMessage(Str::NoWordToSearch);
                  TypeText("\"*(\n"); // no word in it
                  EXPECT_TRUE(dialog.isVisible());
                  TypeInto(dialog, Phrase, "smi\n");
              }),
              SearchChange::Changed);
    // Smith comes before Smiley, which is the order in which they were added and not the alphabet.
    EXPECT_THAT(Found(), ElementsAre("Smith", "Smiley"));

    Run([](QDialog& dialog) {
        EXPECT_EQ(ControlOf<QComboBox>(dialog, Phrase).currentText(), "smi");
        Click(dialog, WholeWord);
        Ok(dialog);
    });
    // No entry has smi as a whole word, only as a beginning.
    EXPECT_THAT(Found(), IsEmpty());
    // The phrase was searched twice but is remembered once.
    EXPECT_EQ(MNSearchStrings::Shared().All().count("smi"), 1);

    EXPECT_EQ(Run([](QDialog& dialog) { Click(dialog, Clear); }), SearchChange::Cleared);
    EXPECT_EQ(search.GetCount(), 3);
    // An empty phrase is accepted, unlike one made of signs only. As no search is active any more,
    // there is nothing to clear and the result is None.
    EXPECT_EQ(Run([](QDialog&) {
                  PressKey(Qt::Key_Delete);
                  TypeText("\n");
              }),
              SearchChange::None);
}

TEST_F(WordSearchTest, ACancelledSearchLeavesTheActivePhrase)
{
    using namespace search_by_word;
    Run([](QDialog&) { TypeText("smi\n"); });
    EXPECT_EQ(Run([](QDialog& dialog) {
                  TypeText("jones");
                  // The timer has to be set before accept(), which runs the search. It fires while
                  // the search is under way, and its reject() stops that search but leaves the
                  // dialog open.
                  QTimer::singleShot(0, &dialog, [&dialog] {
                      EXPECT_TRUE(ControlOf(dialog, Progress).isVisible());
                      EXPECT_FALSE(IsEnabled(dialog, Ctl::Ok));
                      dialog.reject();
                  });
                  dialog.accept();

                  const auto& combo = ControlOf<QComboBox>(dialog, Phrase);
                  EXPECT_EQ(combo.currentText(), "jones");
                  // The stopped phrase is still the newest in the history.
                  EXPECT_EQ(combo.itemText(0), "jones");
                  EXPECT_TRUE(IsEnabled(dialog, Ctl::Ok));
                  PressKey(Qt::Key_Escape);
              }),
              SearchChange::None);
    // Reapplying shows that the active phrase is still smi, not the jones whose search was
    // stopped.
    search.MnAccess(AccessType::Reapply);
    EXPECT_THAT(Found(), ElementsAre("Smith", "Smiley"));
}

// Another user's write holds the file between the dialog's own search and the collection that follows it.
TEST_F(WordSearchTest, APhraseWhoseEntriesCannotBeCollectedIsDroppedAgain)
{
    const QString file = book.Folder() + TestDatabase::kName + MNDatabase::kDataExtension.toString();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file), &other), SQLITE_OK);
    // The second connection is closed on every way out, including a failed assertion further down.
    const auto closeOther = qScopeGuard([other] { sqlite3_close(other); });

    book->GetStore().WithoutWaiting([&] {
        EXPECT_EQ(Run([&](QDialog&) {
                      // Enter finishes the dialog's own search, and only then is the file locked.
                      // Locked any earlier, that search would fail in place of the collection that
                      // starts after the handler returns.
                      TypeText("smi\n");
                      ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
                      script.ExpectMessage(Str::RecordLocked);
                  }),
                  SearchChange::Changed);
    });
    EXPECT_EQ(script.Messages().size(), 1U);
    // The lock has to go before GetCount, which needs to read the entries again.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

    // The phrase is no longer active, so the count is that of the whole database, not of the two
    // names that match smi.
    EXPECT_FALSE(search.Criteria().keyPhrase.IsActive());
    EXPECT_EQ(search.GetCount(), 3);
}

TEST_F(WordSearchTest, CollectsLaterWhenAskedButAlwaysForTheLastSearch)
{
    Run([](QDialog&) { TypeText("jones\n"); });
    // Must come before the Clear, which removes the criteria that LastSearch brings back.
    search.RememberSearch();

    search.MnAccess(AccessType::Clear, Apply::Later);
    // The criteria are cleared, but the old collection with Jones alone is still in place.
    EXPECT_EQ(search.GetCount(), 1);
    search.MnAccess(AccessType::Reapply, Apply::Later);
    EXPECT_EQ(search.GetCount(), 3);
    search.MnAccess(AccessType::LastSearch, Apply::Later);
    // The last search is collected at once, although Later was asked for.
    EXPECT_THAT(Found(), ElementsAre("Jones"));
}

TEST_F(SearchTest, CallStatusNeedsATickAndShowsLabelsAsTheyAre)
{
    using namespace search_by_call_status;
    MNCallStatus labels(book.Database());
    labels.SetLabel(2, "R&D");
    ASSERT_EQ(labels.Save(), Status::Ok);
    book.AddCall("Plain");
    // The status is the label's index, so this call belongs to R&D.
    book.AddCall("Research", [](EntryRecord& record) { record.call.status = 2; });

    script.ExpectDialog(Dlg::SearchByCallStatus, [](QDialog& dialog) {
        // Qt takes a single ampersand in a caption as the mark of a shortcut key; doubled, it
        // shows as one.
        EXPECT_EQ(TextOf(dialog, FirstStatus + 2), "R&&D");
        Click(dialog, None);
        // With no status ticked, OK is refused and the dialog stays open.
        Ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, FirstStatus + 2);
        Ok(dialog);
    });
    search.MnAccess(AccessType::CallStatus);
    EXPECT_THAT(Found(), ElementsAre("Research"));

    script.ExpectDialog(Dlg::SearchByCallStatus, [](QDialog& dialog) { Click(dialog, Clear); });
    search.MnAccess(AccessType::CallStatus);
    EXPECT_EQ(search.GetCount(), 2);
}

TEST(CustomSearch, WildcardsOnlyEndAZipCode)
{
    for (const char* good : {"", "94110", "94*", "*", "94???", "?"})
        EXPECT_TRUE(IsZipCodeSearch(good)) << good;
    for (const char* bad : {"9*1", "9?1", "9?*", "9*?", "9**"})
        EXPECT_FALSE(IsZipCodeSearch(bad)) << bad;
}

TEST_F(SearchTest, CustomSearchChecksKeepsAndClearsItsForm)
{
    using namespace custom_search;
    const auto fill = [](EntryRecord& record) {
        record.custom[11] = "tall";
        record.date = un_date_time(2031, 3, 4);
    };
    // Only Smith meets all the conditions typed below: Smiley lacks the custom text and the date,
    // and Jones does not begin with S.
    book.AddAddress("Smith", {}, fill);
    book.AddAddress("Smiley");
    book.AddAddress("Jones", {}, fill);

    script.ExpectDialog(Dlg::CustomSearch, [](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, Clear));
        TypeInto(dialog, ZipTo, "?1");
        TypeInto(dialog, ZipFrom, "9*1\n");
        // Both zip codes are wrong, yet there is one message, and the first field is selected for
        // correction.
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, ZipFrom).selectedText(), "9*1");
        for (const int zip : {ZipFrom, ZipTo})
            ControlOf<QLineEdit>(dialog, zip).clear();
        // The scroll bar stops at its maximum. The edit fields then show the last custom fields,
        // so the one with offset 3 stands for field 11.
        ControlOf<QScrollBar>(dialog, CustomScroll).setValue(kCustomFields);
        TypeInto(dialog, FirstCustomEdit + 3, "t*");
        TypeInto(dialog, FollowUp, "3/4/2031");
        TypeInto(dialog, Last, "S*\n");
    });
    script.ExpectMessage(Str::InvalidZipSearch);
    EXPECT_EQ(search.GetQBEData(nullptr), SearchChange::Changed);
    EXPECT_THAT(Found(), ElementsAre("Smith"));

    const CustomQuery confirmed = search.Criteria().query;
    script.ExpectDialog(Dlg::CustomSearch, Ok);
    search.GetQBEData(nullptr);
    // Opening the form and confirming it unchanged must give the same query, so every value has to
    // survive the way into the controls and back.
    EXPECT_TRUE(search.Criteria().query == confirmed);

    script.ExpectDialog(Dlg::CustomSearch, [](QDialog& dialog) {
        TypeInto(dialog, ZipFrom, "9*1");
        // Clear works although a wrong zip code is in the form, and resets the whole criteria.
        Click(dialog, Clear);
    });
    EXPECT_EQ(search.GetQBEData(nullptr), SearchChange::Cleared);
    EXPECT_TRUE(search.Criteria() == SearchCriteria{});
    EXPECT_EQ(search.GetCount(), 3);
}

TEST_F(SearchTest, ACancelledCustomSearchAppliesItsCategoriesAndNothingElse)
{
    using namespace custom_search;
    const SoundRecorder sounds;
    AddCategory("Work");
    AddFiled("Green", {AddCategory("Golf")});
    AddFiled("Smith", {});

    script.ExpectDialog(Dlg::CustomSearch, [](QDialog& dialog) {
        Click(dialog, Category);
        EXPECT_EQ(TextOf(dialog, CategoryText), "Golf");
        TypeInto(dialog, Last, "S*");
        // This date does not exist, so Enter does not close the dialog and Cancel still has
        // something to cancel.
        TypeInto(dialog, FollowUp, "13/45/99\n");
        Cancel(dialog);
    });
    // The g moves to Golf, the space ticks it and Enter confirms. Work is there so that the key
    // has to choose.
    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog&) { TypeText("g \n"); });
    EXPECT_EQ(search.GetQBEData(nullptr), SearchChange::Cleared);
    // The name S* was dropped with the form. Green is found by category alone; with both
    // conditions in force there would be no entry.
    EXPECT_TRUE(search.Criteria().query.IsEmpty());
    EXPECT_THAT(Found(), ElementsAre("Green"));
}

TEST_F(SearchTest, FindNameRemembersFourTextsForEachOrder)
{
    // The empty text takes a place too, and pushes "ABC" out, but is not offered.
    for (const char* text : {"one", "abc", "ABC", "two", "abc", "", "three"}) {
        script.ExpectDialog(Dlg::FindName, [text](QDialog&) { TypeText(text + QString("\n")); });
        MNFindNameDlg dialog(nullptr, IndexId::Company);
        dialog.Execute();
        EXPECT_EQ(dialog.Text(), text);
    }

    const auto expect = [&](IndexId order, const char* caption, const QStringList& history) {
        script.ExpectDialog(Dlg::FindName, [&](QDialog& dialog) {
            const auto& combo = ControlOf<QComboBox>(dialog, find_name::Name);
            QStringList shown;
            for (int row = 0; row < combo.count(); ++row)
                shown += combo.itemText(row);
            EXPECT_EQ(shown, history);
            EXPECT_EQ(dialog.windowTitle(), caption);
            Cancel(dialog);
        });
        MNFindNameDlg(nullptr, order).Execute();
    };
    expect(IndexId::Company, "Find Organization", {"three", "abc", "two"});
    // Zip codes have a history of their own, which is still empty.
    expect(IndexId::Zip, "Find Zip Code", {});
}

TEST_F(SearchTest, FindDateInsistsOnADate)
{
    const SoundRecorder sounds;
    script.ExpectDialog(Dlg::FindDate, [](QDialog& dialog) {
        TypeText("13/45/99\n");
        EXPECT_TRUE(dialog.isVisible());
        // The new text replaces the refused one without any deleting in between.
        TypeText("3/4/2031\n");
    });
    MNFindDateDlg dialog(nullptr, un_date_time(2030, 1, 2, 600));
    EXPECT_EQ(dialog.Execute(), Ctl::Ok);
    // The time of day that came with the starting date, 600, is not carried over.
    EXPECT_EQ(dialog.Date(), un_date_time(2031, 3, 4, 0));
}

TEST_F(SearchTest, ScanTimeMovesOnlyToDaysWithEntries)
{
    constexpr un_date_time kDay(2030, 1, 2);
    // A strict mock fails on any call not listed, so a jump after the empty answer to the backward
    // scan would be noticed.
    testing::StrictMock<MockListView> view;
    EXPECT_CALL(view, ScanEntries(ScanDirection::Forward)).WillOnce(testing::Return(kDay));
    EXPECT_CALL(view, ScanEntries(ScanDirection::Back)).WillOnce(testing::Return(un_date_time()));
    // One call is allowed, the one that follows the forward scan.
    EXPECT_CALL(view, GotoDate(kDay));

    script.ExpectDialog(Dlg::ScanTime, [](QDialog& dialog) {
        Click(dialog, scan_time::Forward);
        Click(dialog, scan_time::Back);
        EXPECT_EQ(TextOf(dialog, scan_time::Outcome), "No entries found.");
        Cancel(dialog);
    });
    MNFindEntries(nullptr, view).Execute();
}

} // namespace
