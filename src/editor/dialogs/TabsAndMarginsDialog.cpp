/*
 * Lets the user edit a tab width and a wrap width, both kept in hundredths of an inch and shown as
 * inches. CmOk reads the tab width, then the wrap width; an entry that cannot be used is reported
 * through Refuse, and the dialog stays open. It ends with Ok only if something changed, so a
 * caller can take any other answer to mean that there is nothing to apply.
 */
#include "editor/dialogs/TabsAndMarginsDialog.h"

#include "editor/text/Inches.h"
#include "res/ids/Editor.h"

#include <QRadioButton>

#include <utility>

using namespace tabs_and_margins;

namespace {

constexpr int kTabPixelLimit = 5000;
constexpr int kWrapWidthLimit = 5000; // hundredths of an inch

} // namespace

EditorTabsAndMarginsDialog::EditorTabsAndMarginsDialog(QWidget* parent, NoteMargins margins, int windowWidth)
    : MNDialog(Help::TabsAndMargins, parent, Dlg::TabsAndMargins),
      mMargins{EffectiveTabWidth(margins.tabWidth), margins.wrapWidth},
      mCurrentWrapWidth(margins.WrapsAtWindow() ? windowWidth : margins.wrapWidth)
{
}

void EditorTabsAndMarginsDialog::SetupWindow()
{
    SetControlText(TabWidth, FormatInches(mMargins.tabWidth));
    SetChecked(mMargins.WrapsAtWindow() ? WrapAtWindow : WrapAtWidth);
    FocusControl(TabWidth);
    ShowWrapChoice();
    // A click on the fixed width, even when it is chosen already, takes the caret to its field.
    auto& wrapAtWidth = Control<QRadioButton>(WrapAtWidth);
    connect(&wrapAtWidth, &QRadioButton::toggled, this, &EditorTabsAndMarginsDialog::ShowWrapChoice);
    connect(&wrapAtWidth, &QRadioButton::clicked, this, &EditorTabsAndMarginsDialog::ShowWrapChoice);
}

void EditorTabsAndMarginsDialog::ShowWrapChoice()
{
    const bool isFixed = IsChecked(WrapAtWidth);
    EnableControl(WrapWidth, isFixed);
    EnableControl(WrapUnit, isFixed);
    if (!isFixed)
        return;
    // Filled only when empty, so a width typed earlier survives a switch to the window and back.
    if (ControlText(WrapWidth).isEmpty())
        SetControlText(WrapWidth, FormatInches(mCurrentWrapWidth));
    FocusControl(WrapWidth);
}

void EditorTabsAndMarginsDialog::CmOk()
{
    const std::optional<int> tabWidth = ReadTabWidth();
    const std::optional<int> wrapWidth = tabWidth ? ReadWrapWidth() : std::nullopt;
    if (!tabWidth || !wrapWidth)
        return;
    const NoteMargins chosen{*tabWidth, *wrapWidth};
    // std::exchange hands back the old margins, so this stores the new ones and compares them with
    // the old in one step.
    EndDialog(std::exchange(mMargins, chosen) == chosen ? Ctl::Cancel : Ctl::Ok);
}

std::optional<int> EditorTabsAndMarginsDialog::ReadTabWidth()
{
    const std::optional<int> width = ParseInches(ControlText(TabWidth));
    if (!width)
        return Refuse(TabWidth, Str::OnlyNumbers, Box::Information);
    const int pixels = HundredthsToUnits(*width, logicalDpiX());
    // A width that was not altered passes even when it is out of range, so the wrapping can still
    // be changed on its own. At 96 dots per inch the limit of 5000 pixels is a little over 52
    // inches.
    if (*width != mMargins.tabWidth && (pixels == 0 || pixels >= kTabPixelLimit))
        return Refuse(TabWidth, Str::TabWidthOutOfRange, Box::Stop);
    return width;
}

std::optional<int> EditorTabsAndMarginsDialog::ReadWrapWidth()
{
    if (!IsChecked(WrapAtWidth))
        return EntryNotes::kWrapToWindow;
    const QString text = ControlText(WrapWidth);
    const std::optional<int> width = text.isEmpty() ? mCurrentWrapWidth : ParseInches(text);
    if (!width)
        return Refuse(WrapWidth, Str::OnlyNumbers, Box::Information);
    // 50.00 inches is refused and 49.99 passes; the width that the dialog began with is let
    // through whatever it is.
    if (*width != mCurrentWrapWidth && *width >= kWrapWidthLimit)
        return Refuse(WrapWidth, Str::WrapWidthTooBig, Box::Stop);
    return width;
}

std::nullopt_t EditorTabsAndMarginsDialog::Refuse(int field, StrId message, MessageStyle style)
{
    RVErrorRecord::ShowMessage(message, style);
    FocusControl(field);
    return std::nullopt;
}
