#include "editor/dialogs/FindTextDialog.h"

#include "editor/SearchStrings.h"
#include "platform/Sound.h"
#include "res/ids/Editor.h"
#include "rvos/Errors.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/PopupPlacement.h"

#include <QComboBox>
#include <QScreen>

#include <algorithm>
#include <utility>

using namespace find_text;

namespace {

constexpr int kInset = 5;
constexpr int kFewestListRows = 2;

constexpr std::pair<int, SearchDirection> kDirections[] = {
    {Down, SearchDirection::Down},
    {Up, SearchDirection::Up},
    {FromBeginning, SearchDirection::FromBeginning},
};

/// Below the editor, or else above it, or else at the foot of the screen.
QPoint PositionBeside(const QRect& editor, QSize dialog, const QRect& screen)
{
    const int lowest = screen.bottom() + 1 - dialog.height();
    int top = editor.bottom() + 1;
    if (top > lowest)
        top = editor.top() - dialog.height() >= screen.top() ? editor.top() - dialog.height() : lowest;
    const int left = std::max(editor.left(), screen.left()) + kInset;
    return {std::min(left, screen.right() + 1 - dialog.width() - kInset), top};
}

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
    PlaceBesideEditor();
}

void EditorFindTextDialog::CmFindNext()
{
    const QString text = ControlText(SearchFor);
    if (text.isEmpty())
        return Beep();

    mSettings.findText = text;
    mSettings.caseSensitive = IsChecked(Case);
    mSettings.direction = ChosenDirection();
    const bool isRepeat = std::exchange(mPreviousText, text) == text;
    if (!isRepeat) {
        MNSearchStrings::Shared().Add(text);
        FillSearchList();
    }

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
    combo.setEditText(mSettings.findText.isEmpty() ? history.Get(0) : mSettings.findText);
    RVGdi::SetCBToExactSize(combo, std::max(combo.count(), kFewestListRows));
}

void EditorFindTextDialog::PlaceBesideEditor()
{
    // The dialog has no frame yet, but will get one like that of the window it belongs to.
    const QWidget& window = *mEditor.window();
    adjustSize();
    const QSize framed = size() + window.frameSize() - window.size();
    move(PositionBeside(ScreenRectOf(mEditor), framed, mEditor.screen()->availableGeometry()));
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
