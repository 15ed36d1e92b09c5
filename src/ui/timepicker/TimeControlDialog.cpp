/*
 * Joins a ruler and a time field, and gives back the time in the field. The ruler's signals write
 * to the field, but nothing here carries typed text back to the ruler. mMinutes holds the starting
 * time until CanClose replaces it with the result that Pick returns.
 */
#include "ui/timepicker/TimeControlDialog.h"

#include "res/Strings.h"
#include "res/ids/Edits.h"
#include "ui/edits/PopupPlacement.h"
#include "ui/edits/TimeEdit.h"
#include "ui/timepicker/TimeControl.h"

using namespace time_picker;

namespace {

constexpr int kFirstShownTime = 7 * kMinutesPerHour;

} // namespace

MNTimeControlDlg::MNTimeControlDlg(QWidget* parent, int minutes, const QString& caption, HelpId helpContext,
                                   std::optional<QRect> field)
    : MNDialog(helpContext, parent, Dlg::TimePicker),
      mRuler(Control<MNTimeControl>(Ruler)),
      mEdit(Control<MNTimeEdit>(Time)),
      mMinutes(minutes),
      mField(field)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    connect(&mRuler, &MNTimeControl::Changing, &mEdit, &MNTimeEdit::ShowTime);
    connect(&mRuler, &MNTimeControl::Committed, &mEdit, &MNTimeEdit::ShowTime);
    OnCommand(Earlier, [this] { mRuler.ScrollEarlier(); });
    OnCommand(Later, [this] { mRuler.ScrollLater(); });
    // The ruler keeps its marker, as the word goes to the field alone.
    OnCommand(Clear, [this] { mEdit.setText(LoadString(Str::NoTimeWord)); });
}

std::optional<int> MNTimeControlDlg::Pick()
{
    return Execute() == Ctl::Ok ? std::optional(mMinutes) : std::nullopt;
}

void MNTimeControlDlg::SetupWindow()
{
    mRuler.Initialize(mMinutes, kFirstShownTime);
    // Initialize emits nothing, so the field is filled here, with the time as the ruler has
    // clamped it.
    mEdit.ShowTime(mRuler.Time());
    FocusControl(Time);
    if (mField)
        PlaceBesideField(*this, *mField);
}

bool MNTimeControlDlg::CanClose()
{
    mMinutes = mEdit.ParseTime(mMinutes).value;
    return true;
}
