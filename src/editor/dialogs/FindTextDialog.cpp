/*
 * Runs a search at each press of Find Next and stays open in between. SetupWindow fills the
 * controls from the caller's settings. CmFindNext writes the controls back and only then calls the
 * search function, which is told nothing but how to treat a match at the caret and so depends on
 * that order. New texts also go into the shared search history.
 */
#include "editor/dialogs/FindTextDialog.h"

#include "editor/SearchStrings.h"
#include "platform/Sound.h"
#include "res/ids/Editor.h"
#include "rvos/Errors.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/PopupPlacement.h"

#include <QComboBox>

#include <algorithm>
#include <utility>

using namespace find_text;

namespace {

constexpr int kFewestListRows = 2;

constexpr std::pair<int, SearchDirection> kDirections[] = {
    {Down, SearchDirection::Down},
    {Up, SearchDirection::Up},
    {FromBeginning, SearchDirection::FromBeginning},
};

} // namespace

EditorFindTextDialog::EditorFindTextDialog(QWidget& editor, SearchSettings& settings, Search search)
    : MNDialog(Help::FindText, editor.window(), Dlg::FindText),
      mEditor(editor),
      mSettings(settings),
      mSearch(std::move(search))
{
    OnCommand(FindNext, [this] { CmFindNext(); });
}

void EditorFindTextDialog::SetupWindow()
{
    // Completion would change the capitals of what is typed.
    Control<QComboBox>(SearchFor).setCompleter(nullptr);
    FillSearchList();
    SetChecked(Case, mSettings.caseSensitive);
    ShowDirection();
    FocusControl(SearchFor);
    PlaceBesideField(*this, ScreenRectOf(mEditor));
}

void EditorFindTextDialog::CmFindNext()
{
    const QString text = ControlText(SearchFor);
    if (text.isEmpty())
        return Beep();

    mSettings.findText = text;
    mSettings.caseSensitive = IsChecked(Case);
    mSettings.direction = ChosenDirection();
    // The same text twice running skips the match at the caret, which would otherwise be found
    // again. mPreviousText starts empty and empty text is turned away above, so the first search
    // is never a repeat.
    const bool isRepeat = std::exchange(mPreviousText, text) == text;
    if (!isRepeat) {
        MNSearchStrings::Shared().Add(text);
        FillSearchList();
    }

    // After a hit from the beginning the choice moves to Down, so that the next press goes on from
    // there instead of starting over.
    if (!mSearch(isRepeat ? MatchAtCaret::Skipped : MatchAtCaret::Counts))
        RVErrorRecord::ShowMessage(Str::StringNotFound, Box::Information);
    else if (mSettings.direction == SearchDirection::FromBeginning)
        SetChecked(Down);
}

void EditorFindTextDialog::FillSearchList()
{
    const MNSearchStrings& history = MNSearchStrings::Shared();
    auto& combo = Control<QComboBox>(SearchFor);
    combo.clear();
    combo.addItems(history.All());
    // Refilling the list drops the typed text, so it is put back from the settings, where
    // CmFindNext has stored it by then.
    combo.setEditText(mSettings.findText.isEmpty() ? history.Get(0) : mSettings.findText);
    RVGdi::SetCBToExactSize(combo, std::max(combo.count(), kFewestListRows));
}

void EditorFindTextDialog::ShowDirection()
{
    for (const auto& [button, direction] : kDirections) {
        if (direction == mSettings.direction)
            SetChecked(button);
    }
}

SearchDirection EditorFindTextDialog::ChosenDirection() const
{
    for (const auto& [button, direction] : kDirections) {
        if (IsChecked(button))
            return direction;
    }
    return SearchDirection::Down;
}
