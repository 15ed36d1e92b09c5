/*
 * Imports an ASCII file of addresses, of phone calls, or of both mixed. The three buttons set
 * mIsMixed and show the lists again, and the mover reads that flag to list or hide the Type field.
 * CanClose opens the file, stores the orders and runs the importer, giving it one fixed type, or
 * none for a mixed file.
 */
#include "admin/ascii/ImportDialog.h"

#include "admin/ascii/AsciiFiles.h"
#include "platform/Sound.h"
#include "res/ids/Ascii.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QFileDialog>

#include <algorithm>

namespace {

/// Lists the Type field only for a mixed file, and keeps the fields without which a line is no entry.
class MNImportFieldMover : public MNFieldMover
{
public:
    // The flag is kept by reference, so the mover sees a change in the dialog the next time its
    // lists are filled. It must therefore outlive every use of the mover.
    MNImportFieldMover(MNDialog& dialog, const MoverIds& ids, const bool& isMixed)
        : MNFieldMover(dialog, ids, FieldCatalogue(CurrentDatabase())), mIsMixed(isMixed)
    {
    }

    void SetUsedFields(const FieldOrder& used, EntryType type) override
    {
        // Kept for IsRequired, which has to know whose fields are listed when one is to be
        // removed.
        mType = type;
        MNFieldMover::SetUsedFields(Listable(used), type);
    }

    void CmHandleDelButton() override
    {
        if (const std::optional<FieldKind> field = SelectedUsedField(); field && IsRequired(*field))
            Beep();
        else
            MNFieldMover::CmHandleDelButton();
    }

private:
    // Type is hidden among the offered fields too, or the user could add it to a file of one type.
    FieldOrder OfferedFields(EntryType type) const override { return Listable(MNFieldMover::OfferedFields(type)); }

    FieldOrder Listable(FieldOrder fields) const
    {
        if (!mIsMixed)
            std::erase(fields, FieldKind::Type);
        return fields;
    }

    // Type can never be removed. A phone call also needs its date and its name or company, while
    // an address has no further required field.
    bool IsRequired(FieldKind field) const
    {
        return field == FieldKind::Type ||
               (mType == EntryType::PhoneCall && (field == FieldKind::Date || field == FieldKind::NameCompany));
    }

    const bool& mIsMixed;
    EntryType mType = EntryType::Address;
};

} // namespace

MNImportDialog::MNImportDialog(QWidget* parent) : MNExportImportBase(Help::AsciiImport, parent, Dlg::AsciiImport)
{
    OnCommand(ascii_import::Addresses, [this] { SelectEntryKind(EntryType::Address); });
    OnCommand(ascii_import::PhoneCalls, [this] { SelectEntryKind(EntryType::PhoneCall); });
    OnCommand(ascii_import::Mixed, [this] { CmMixed(); });
}

void MNImportDialog::PrepareFileDialog(QFileDialog& dialog) const
{
    dialog.setFileMode(QFileDialog::ExistingFile);
}

std::unique_ptr<MNFieldMover> MNImportDialog::MakeFieldMover()
{
    return std::make_unique<MNImportFieldMover>(*this, kMoverIds, mIsMixed);
}

void MNImportDialog::SetupWindow()
{
    // The base makes the mover, without which KeepOrders in CmMixed would have no lists to read.
    MNExportImportBase::SetupWindow();
    SetChecked(ascii_import::Mixed);
    CmMixed();
    FocusControl(ascii_import::Mixed);
}

void MNImportDialog::SelectEntryKind(EntryType type)
{
    // The lists still show the former type, so they are kept before flag and type change. The type
    // list is then disabled, as the button has fixed the type.
    KeepOrders();
    mIsMixed = false;
    ShowOrder(type);
    EnableControl(ascii_file::Kind, false);
}

void MNImportDialog::CmMixed()
{
    FieldOrders& orders = KeepOrders();
    // Showing a single type drops Type from the lists, and KeepOrders then stores the order
    // without it. So an order of Date, Type, NameCompany comes back from PhoneCalls as Date,
    // NameCompany, and gets Type again at the front. Orders that still have it are left alone.
    for (const EntryType type : kAsciiTypes) {
        if (std::ranges::count(orders[type], FieldKind::Type) == 0)
            orders[type].insert(orders[type].begin(), FieldKind::Type);
    }
    mIsMixed = true;
    // The orders were changed behind the lists, which must be filled again before the next
    // KeepOrders overwrites them.
    ShowOrder(CurrentType());
    EnableControl(ascii_file::Kind, true);
}

bool MNImportDialog::CanClose()
{
    QFile file;
    if (!OpenImportFile(file, StoreFileName())) {
        FocusControl(ascii_file::FileName);
        return false;
    }
    // Reached only with an open file, so a refused name leaves the stored orders untouched.
    WriteFieldOrders();

    // For a mixed file no type is given. Otherwise the current type, set by SelectEntryKind, holds
    // for the whole file.
    const ImportLayout layout{KeepOrders(), mIsMixed ? std::nullopt : std::optional(CurrentType())};
    RVDBAsciiImport importer(CurrentDatabase(), layout,
                             [this](EntryType type, FieldKind kind) { return Catalogue().GetFieldName(type, kind); });
    // The importer and the file live in this function, which is enough because RunWithProgress
    // returns only after the dialog has ended.
    Check(RunWithProgress(Str::ImportProgressCaption,
                          [&](RVTaskFeedbackProtocol& feedback) { return importer.Run(file, feedback); }));
    return true;
}
