/*
 * Lets the user pick between a single dated occurrence, the whole entry and, when deleting, the
 * whole selection. The result builds up in mChoice, which starts with the occurrence handed in.
 * SetupWindow shows it, CanClose rewrites it from the controls, and Ask hands it out only after
 * OK. A typed date must be a day on which the entry's rule recurs, or the dialog stays open.
 */
#include "entry/recurrence/OccurrenceDialog.h"

#include "entry/dialogs/FieldChecks.h"
#include "res/Strings.h"
#include "res/ids/Recurrence.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/format/NameFormat.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "ui/edits/DateEdit.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>

using namespace which_occurrences;

namespace {

constexpr int kMaxEntryText = 90; ///< what its two lines hold

} // namespace

CycDeleteDlg::CycDeleteDlg(const MNEntry& entry, un_date_time occurrence, Mode mode, QWidget* parent)
    : MNDialog(Help::WhichOccurrences, parent, Dlg::WhichOccurrences),
      mEntry(entry),
      mMode(mode),
      mChoice{OccurrenceChoice::Scope::Single, occurrence}
{
    connect(&Control<QAbstractButton>(Single), &QAbstractButton::toggled, this, &CycDeleteDlg::EnableDate);
    OnCommand(Single, [this] { FocusControl(Date); });
    BindPicker(*this, Date, DateButton, [this] { callupCalendar(); });
}

std::optional<OccurrenceChoice> CycDeleteDlg::Ask()
{
    return Execute() == Ctl::Ok ? std::optional(mChoice) : std::nullopt;
}

void CycDeleteDlg::SetupWindow()
{
    SetControlText(EntryText, RvosCopyField(RvdbFormatEntryTitle(mEntry.Record()), kMaxEntryText));
    SetChecked(Single);
    Control<MNDateEdit>(Date).ShowDate(mChoice.date);
    // Modify offers no choice for the selection; Delete disables it unless at least two entries
    // are selected.
    if (mMode == Mode::Modify) {
        setWindowTitle(LoadString(Str::ModifyingRecurringEntry));
        ShowControl(AllOfSelection, false);
    } else {
        EnableControl(AllOfSelection, CurrentSelection().Count() > 1);
    }
}

bool CycDeleteDlg::CanClose()
{
    using Scope = OccurrenceChoice::Scope;
    if (!IsChecked(Single)) {
        // The two wider scopes carry an empty date, so the date field is not even parsed for them.
        mChoice = {IsChecked(AllOfSelection) ? Scope::AllOfSelection : Scope::AllOfEntry, {}};
        return true;
    }
    if (ReadOccurrence())
        return true;
    FocusControl(Date);
    return false;
}

void CycDeleteDlg::EnableDate(bool enabled)
{
    for (const int id : {DateLabel, Date, DateButton})
        EnableControl(id, enabled);
}

void CycDeleteDlg::callupCalendar()
{
    auto& edit = Control<MNDateEdit>(Date);
    if (const auto day = edit.PickDate(mChoice.date))
        edit.ShowDate(*day);
}

bool CycDeleteDlg::ReadOccurrence()
{
    const ParseResult typed = Control<MNDateEdit>(Date).ParseDate({}, EmptyDate::IsToday);
    if (!typed)
        return false;
    // mChoice changes only after both the parse and this test pass, so a refused date leaves the
    // earlier occurrence as the one the calendar opens on.
    if (!mEntry.Record().recurrence.OccursOn(typed.date, mEntry.Database().Calendar())) {
        RVErrorRecord::ShowMessage(Str::DateIsNoOccurrence, Box::Stop);
        return false;
    }
    mChoice.date = mChoice.date.WithDateOf(typed.date);
    return true;
}
