/*
 * Takes a phrase and searches for it before the dialog closes, swapping the input page for a
 * progress page in the same window. Parsing and searching work on a local phrase, which replaces
 * the caller's only after success, so a cancelled or failed search leaves the earlier one in
 * force. While a search runs, mIsSearching turns Cancel into a request to stop and keeps the
 * dialog from closing.
 */
#include "search/KeyPhraseDialog.h"

#include "editor/SearchStrings.h"
#include "res/ids/Search.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "ui/drawing/Gdi.h"
#include "ui/progress/Thermometer.h"
#include "ui/progress/ThermometerFeedback.h"

#include <QComboBox>
#include <QScopedValueRollback>

using namespace search_by_word;

namespace {

constexpr int kRowsOfEmptyHistory = 2;

/// With more text than this outside the word index, the user is told how to build it.
constexpr std::int64_t kSlowTextSize = 512 * 1024;

/// Unlike the history, it is not shared with the notes editor.
QString& LastPhrase()
{
    static QString phrase;
    return phrase;
}

} // namespace

MNKeyPhraseDialog::MNKeyPhraseDialog(QWidget* parent, MNDatabase& database, MNKeyPhrase& phrase)
    : MNMergeDialog(parent, Dlg::SearchByWord, Help::SearchByWord), mDatabase(database), mPhrase(phrase)
{
    OnCommand(Clear, [this] { CmHandleClear(); });
}

void MNKeyPhraseDialog::SetupWindow()
{
    const bool isActive = mPhrase.IsActive();
    SetChecked(WholeWord, isActive && mPhrase.Matching() == MNKeyPhrase::Match::WholeWords);
    EnableControl(Clear, isActive);
    // An active phrase comes first, then the last one searched for here, and only if that is empty
    // the first entry of the shared history.
    const QString text = isActive ? mPhrase.Text() : LastPhrase();
    ShowInputPage(text.isEmpty() ? MNSearchStrings::Shared().Get(0) : text);
}

bool MNKeyPhraseDialog::CanClose()
{
    // OK may still arrive while the search is running; it must neither close the dialog nor start
    // a second search.
    if (mIsSearching)
        return false;
    const QString text = ControlText(Phrase);
    if (text.isEmpty()) {
        // OK on an empty phrase works like Clear.
        mPhrase.ClearResults();
        return true;
    }

    MNKeyPhrase phrase;
    using enum MNKeyPhrase::Match;
    if (!phrase.ParsePhrase(text, IsChecked(WholeWord) ? WholeWords : WordBeginnings)) {
        RVErrorRecord::ShowMessage(Str::NoWordToSearch);
        FocusControl(Phrase);
        return false;
    }
    // Remembered before the search, so that the phrase is in the list even if the search is
    // stopped, and ShowInputPage can offer it again.
    MNSearchStrings::Shared().Add(text);
    LastPhrase() = text;

    // A stopped or failed search has left the progress page up and the buttons disabled, so both
    // are put back before the user can try again.
    if (!Check(Search(phrase))) {
        EnableInput(true);
        ShowInputPage(text);
        return false;
    }
    mPhrase = std::move(phrase);
    return true;
}

void MNKeyPhraseDialog::CmCancel()
{
    // Only the flag is set here. The feedback object was given mIsCancelled, and the search ends
    // when it notices the change.
    if (mIsSearching)
        mIsCancelled = true;
    else
        MNMergeDialog::CmCancel();
}

void MNKeyPhraseDialog::CmHandleClear()
{
    mPhrase.ClearResults();
    EndDialog(Clear);
}

void MNKeyPhraseDialog::ShowInputPage(const QString& text)
{
    MergeControlsIntoDlg(Area, Dlg::KeyphraseInput);
    auto& combo = Control<QComboBox>(Phrase);
    combo.addItems(MNSearchStrings::Shared().All());
    combo.setEditText(text);
    RVGdi::SetCBToExactSize(combo, combo.count() > 0 ? combo.count() : kRowsOfEmptyHistory);
    FocusControl(Phrase);
}

Status MNKeyPhraseDialog::Search(MNKeyPhrase& phrase)
{
    // Cancel takes the focus first, since the other controls are about to be disabled or replaced.
    FocusControl(Ctl::Cancel);
    EnableInput(false);
    MergeControlsIntoDlg(Area, Dlg::KeyphraseThermometer);
    ShowControl(Hint, mDatabase.GetTextStoreSize() > kSlowTextSize);

    // The rollback sets the flag to false again however the function is left.
    const QScopedValueRollback searching(mIsSearching, true);
    // Without this reset, a cancel of the previous attempt would stop the new search at its first
    // check.
    mIsCancelled = false;
    RVThermometerFeedback feedback(Control<MNThermometerControl>(Progress), mIsCancelled);
    // The first look for a cancel also paints the page.
    const Status status = feedback.CheckCancel();
    return Failed(status) ? status : phrase.Search(mDatabase, feedback);
}

void MNKeyPhraseDialog::EnableInput(bool enabled)
{
    for (const int id : std::initializer_list<int>{WholeWord, Clear, Ctl::Ok, Ctl::Help})
        EnableControl(id, enabled);
}

SearchChange RunKeyPhraseDialog(QWidget* parent, MNDatabase& database, MNKeyPhrase& phrase)
{
    const bool wasActive = phrase.IsActive();
    if (MNKeyPhraseDialog(parent, database, phrase).Execute() == Ctl::Cancel)
        return SearchChange::None;
    // Clear and OK both arrive here, so the phrase itself tells what happened: active means a new
    // search, and inactive is a change only if one was active before.
    if (phrase.IsActive())
        return SearchChange::Changed;
    return wasActive ? SearchChange::Cleared : SearchChange::None;
}
