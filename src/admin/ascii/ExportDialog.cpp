/*
 * Exports the selected entries, those of a search, or all of them. While the dialog is open, its
 * controls only change the criteria in mSearch and which controls are enabled or marked. The work
 * starts in CanClose, which opens the file, stores the field orders and runs Export under a
 * progress dialog. Export collects the entries, writes them and commits the file last, so a run
 * that fails or is cancelled leaves an existing file as it was.
 */
#include "admin/ascii/ExportDialog.h"

#include "admin/ascii/AsciiFiles.h"
#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvdb/Collector.h"
#include "rvdb/Database.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/buttons/SmartButton.h"
#include "ui/edits/DateEdit.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QFileDialog>

#include <cerrno>

using namespace ascii_export;

const MNExportDialog::DateLimit MNExportDialog::kModifiedSince{UseModifiedSince, ModifiedSince, PickModifiedSince};
const MNExportDialog::DateLimit MNExportDialog::kDatedBefore{UseDatedBefore, DatedBefore, PickDatedBefore};

MNExportDialog::MNExportDialog(QWidget* parent)
    : MNExportImportBase(Help::AsciiExport, parent, Dlg::AsciiExport), mSearch(CurrentDatabase())
{
    // Without a current view, mSearch keeps the criteria it was made with.
    if (ListView* view = Workspace::Current().Views().CurrentView())
        view->AccessMgr().CopyCriteriaTo(mSearch);

    for (const int choice : {Selected, AllInSearch, All})
        OnCommand(choice, [this] { EnableSearchControls(); });
    OnCommand(CategorySearch, [this] { ChangeSearch(AccessType::Category); });
    OnCommand(WordSearch, [this] { ChangeSearch(AccessType::Word); });
    OnCommand(ClearSearch, [this] { ChangeSearch(AccessType::Clear); });
    OnCommand(CustomSearch, [this] {
        // With Apply::Later only the criteria are taken over; BuildEntrySet collects the entries.
        mSearch.GetQBEData(this, Apply::Later);
        UpdateSearchButtons();
    });
    ConnectDate(kModifiedSince);
    ConnectDate(kDatedBefore);
}

void MNExportDialog::PrepareFileDialog(QFileDialog& dialog) const
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // OK asks
}

void MNExportDialog::SetupWindow()
{
    MNExportImportBase::SetupWindow();
    // Without a selection the first choice is disabled and the search becomes the default. The
    // choice must be checked before EnableSearchControls, which reads it.
    const bool hasSelection = CurrentSelection().Count() > 0;
    const int choice = hasSelection ? Selected : AllInSearch;
    EnableControl(Selected, hasSelection);
    SetChecked(choice);
    FocusControl(choice);
    EnableSearchControls();
    UpdateSearchButtons();
}

// The limit is captured by value, so the handlers do not depend on the reference passed in.
void MNExportDialog::ConnectDate(const DateLimit& limit)
{
    auto& edit = Control<MNDateEdit>(limit.edit);
    OnCommand(limit.calendarButton, [this, limit] { PickDate(limit); });
    connect(&edit, &MNDateEdit::OpenPicker, this, [this, limit] { PickDate(limit); });
    // The check box follows the typing: it is ticked once the text gives a day and cleared when it
    // no longer does.
    connect(&edit, &MNDateEdit::textChanged, this,
            [this, limit] { SetChecked(limit.checkBox, DayOf(limit).has_value()); });
    // On leaving, a day is shown again in the field's own form. Text that is accepted but holds no
    // date is cleared, while text that cannot be parsed stays for the user to correct.
    connect(&edit, &MNDateEdit::FocusLeft, this, [this, limit, &edit] {
        if (const std::optional<un_date_time> day = DayOf(limit))
            edit.ShowDate(*day);
        else if (edit.ParseDate(RvosGetNow(), EmptyDate::IsNoDate, OnReject::Quiet))
            edit.clear();
    });
}

std::optional<un_date_time> MNExportDialog::DayOf(const DateLimit& limit) const
{
    // Parsing starts from today at 0:00, so that the current time does not get into the result.
    const un_date_time today = RvosGetNow().WithMinutes(0);
    const ParseResult result = Control<MNDateEdit>(limit.edit).ParseDate(today, EmptyDate::IsNoDate, OnReject::Quiet);
    return result && result.date.HasDate() ? std::optional(result.date) : std::nullopt;
}

void MNExportDialog::PickDate(const DateLimit& limit)
{
    auto& edit = Control<MNDateEdit>(limit.edit);
    // The picker opens at the day in the field, or today if there is none. If it answers nothing,
    // field and check box stay as they are.
    if (const std::optional<un_date_time> day = edit.PickDate(DayOf(limit).value_or(RvosGetNow()))) {
        edit.ShowDate(*day);
        // Picking the day already shown changes no text, so textChanged cannot be relied on to
        // tick the box.
        SetChecked(limit.checkBox);
    }
}

void MNExportDialog::ChangeSearch(AccessType type)
{
    mSearch.MnAccess(type, Apply::Later, this);
    UpdateSearchButtons();
}

void MNExportDialog::EnableSearchControls()
{
    // The date limits belong to the search too, as BuildEntrySet ignores them for the other two
    // choices.
    for (const int control : {CategorySearch, WordSearch, CustomSearch, ClearSearch, UseModifiedSince, ModifiedSince,
                              PickModifiedSince, UseDatedBefore, DatedBefore, PickDatedBefore})
        EnableControl(control, IsChecked(AllInSearch));
}

void MNExportDialog::UpdateSearchButtons()
{
    const SearchCriteria& criteria = mSearch.Criteria();
    // The custom button is also marked when only a mask of types, call statuses or expense types
    // narrows the search, since no other button would show that.
    const bool isCustom = criteria.customSearch || criteria.entryTypeMask != SearchCriteria::kAnyType ||
                          criteria.callStatusMask != SearchCriteria::kAnyCallStatus ||
                          criteria.expenseTypeMask != SearchCriteria::kAnyExpenseType;
    Control<MNSmartButton>(CategorySearch).ChangeState(criteria.categories.restricted);
    Control<MNSmartButton>(WordSearch).ChangeState(criteria.keyPhrase.IsActive());
    Control<MNSmartButton>(CustomSearch).ChangeState(isCustom);
}

bool MNExportDialog::CanClose()
{
    QSaveFile file;
    // A refused file keeps the dialog open with the focus on its name, before any order is stored
    // or entry collected.
    if (!OpenExportFile(file, StoreFileName(), CurrentDatabase())) {
        FocusControl(ascii_file::FileName);
        return false;
    }
    WriteFieldOrders();

    const auto task = [&](RVTaskFeedbackProtocol& feedback) { return Export(file, feedback); };
    // From here on the dialog closes whatever the outcome, which is handed to Check.
    Check(RunWithProgress(Str::ExportProgressCaption, task), FormatString(Str::ExportingTo, file.fileName()));
    return true;
}

Status MNExportDialog::Export(QSaveFile& file, RVTaskFeedbackProtocol& feedback)
{
    MNEntrySet entries;
    Status status = BuildEntrySet(entries, feedback);
    if (!Failed(status))
        status = RvdbExportAscii(file, CurrentDatabase(), entries, KeepOrders(), feedback);
    // Only commit puts the new file in place of the old one, so it must not be reached after a
    // failure.
    if (!Failed(status) && !(file.flush() && file.commit()))
        status = StatusFromErrno(errno);
    return status;
}

// The selection and the choice of all entries return early. Only a search goes on to the date
// limits, and each step is skipped once one has failed.
Status MNExportDialog::BuildEntrySet(MNEntrySet& entries, RVTaskFeedbackProtocol& feedback)
{
    MNDatabase& database = CurrentDatabase();
    if (IsChecked(Selected)) {
        entries = CurrentSelection().GetSelectedSet();
        return Status::Ok;
    }
    if (IsChecked(All)) {
        return database.Look([&] {
            entries = database.EntriesOfKind(EntryKind::Any);
            return Status::Ok;
        });
    }

    // A checked limit without a day of its own stands for today.
    const auto startOf = [this](const DateLimit& limit) {
        return MNKey::FromDate(DayOf(limit).value_or(RvosGetNow()));
    };
    Status status = mSearch.Collect(feedback);
    entries = mSearch.Entries();
    // Each limit narrows what the one before left. With modified since 3 March and dated before 10
    // March, an entry must meet both to be exported.
    if (!Failed(status) && IsChecked(UseModifiedSince))
        status = Narrow(entries, IndexId::Modified, startOf(kModifiedSince), MNKey::Highest());
    if (!Failed(status) && IsChecked(UseDatedBefore)) {
        status = Narrow(entries, IndexId::Date, {}, startOf(kDatedBefore));
        CurrentSelection().ClearSelection();
    }
    return status;
}

// Looks up a range of keys in one index and intersects it with the entries, so it can remove
// entries but never add any. The collector's status has a meaning only after EntriesBetween has
// run.
Status MNExportDialog::Narrow(MNEntrySet& entries, IndexId index, const MNKey& low, const MNKey& high)
{
    MNEntryCollector collector(index, mSearch);
    entries.Intersect(collector.EntriesBetween(low, high));
    return collector.GetStatus();
}
