/*
 * Holds a field order for each type of entry, while the two lists show that of mCurrentType alone.
 * Changes stay in the lists until KeepOrders copies them into mOrders, so it must run before
 * another type is shown or the orders are saved. SetupWindow fills the dialog from the user's
 * settings, and a derived dialog stores orders and file name again when it closes. RunWithProgress
 * then carries its work.
 */
#include "admin/ascii/ExportImportBase.h"

#include "admin/NameFilters.h"
#include "admin/ascii/AsciiFiles.h"
#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvdb/system/InitFile.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"
#include "ui/progress/ThermoDialog.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

#include <algorithm>

using namespace ascii_file;

namespace {

constexpr auto kSection = "Export";

class AsciiProgressDialog : public MNThermoDialogBase
{
public:
    AsciiProgressDialog(QWidget* parent, StrId caption, std::function<void(RVTaskFeedbackProtocol&)> task)
        : MNThermoDialogBase(CurrentHelpContext(), parent), mTask(std::move(task))
    {
        setWindowTitle(LoadString(caption));
    }

private:
    int RunTask() override
    {
        mTask(Feedback());
        // The dialog's own result says nothing about the task, whose status travels through the
        // captured variable in RunWithProgress.
        return Ctl::Cancel;
    }

    std::function<void(RVTaskFeedbackProtocol&)> mTask;
};

} // namespace

const MoverIds MNExportImportBase::kMoverIds{Omitted, Included, Include, Omit};

MNExportImportBase::MNExportImportBase(HelpId help, QWidget* parent, DlgId templateId)
    : MNDialog(help, parent, templateId)
{
    OnCommand(Browse, [this] { CmBrowse(); });
    // The activated signal comes only from the user, so setCurrentIndex in ShowOrder does not lead
    // back here. Rows must be in the order of kAsciiTypes.
    connect(&Control<QComboBox>(Kind), &QComboBox::activated, this, [this](int row) {
        KeepOrders();
        ShowOrder(kAsciiTypes[row]);
    });
}

std::unique_ptr<MNFieldMover> MNExportImportBase::MakeFieldMover()
{
    return std::make_unique<MNFieldMover>(*this, kMoverIds, FieldCatalogue(CurrentDatabase()));
}

void MNExportImportBase::SetupWindow()
{
    // The mover is made here because a virtual call in the constructor would not reach a derived
    // class. It must come first: reading the orders needs its catalogue, and KeepOrders and
    // ShowOrder need its lists.
    mMover = MakeFieldMover();
    ReadFieldOrders();
    ShowOrder(EntryType::Address);
    ShowFileName();
}

FieldOrders& MNExportImportBase::KeepOrders()
{
    // The lists belong to mCurrentType, so this must run before ShowOrder changes it.
    mOrders[mCurrentType] = mMover->GetUsedFields();
    return mOrders;
}

void MNExportImportBase::ShowOrder(EntryType type)
{
    mCurrentType = type;
    Control<QComboBox>(Kind).setCurrentIndex(
        static_cast<int>(std::ranges::find(kAsciiTypes, type) - kAsciiTypes.begin()));
    mMover->SetUsedFields(mOrders[type], type);
    mMover->SetAvailFields(mOrders[type], type);
}

void MNExportImportBase::ReadFieldOrders()
{
    MNUserInitFile settings(CurrentDatabase().User());
    settings.SelectSection(kSection);
    for (const EntryType type : kAsciiTypes) {
        // A type without a stored list keeps its default order.
        if (const std::optional<QStringList> names = settings.ReadList(KeyOf(type)))
            mOrders[type] = Catalogue().OrderOf(type, *names);
    }
}

void MNExportImportBase::WriteFieldOrders()
{
    MNUserInitFile settings(CurrentDatabase().User());
    settings.CreateSection(kSection);
    for (const EntryType type : kAsciiTypes)
        settings.WriteList(KeyOf(type), Catalogue().NamesOf(type, KeepOrders()[type]));
    Check(settings.Flush(), LoadString(Str::SavingSettings));
}

void MNExportImportBase::ShowFileName()
{
    const MNDatabase& database = CurrentDatabase();
    MNXportInfo last(database.User());
    // With nothing remembered, the database gives folder and name: "/data" and "Public" become
    // "/data/Public.ASC".
    if (Failed(last.Transfer(TransferMode::Read)) || last.name.isEmpty()) {
        last.directory = database.Path();
        last.name = database.Name();
    }
    SetControlText(FileName, QDir(last.directory).filePath(last.name + u'.' + kAsciiExtension.toString()));
}

QString MNExportImportBase::StoreFileName()
{
    QString path = ControlText(FileName).trimmed();
    // A bare name has no folder to remember, so the last one stays. "/tmp/Team.ASC" is kept as
    // "/tmp" and "Team", and ShowFileName adds the extension again.
    if (path.contains(u'/')) {
        const QFileInfo file(path);
        MNXportInfo last(CurrentDatabase().User());
        last.directory = file.path();
        last.name = file.baseName();
        Check(last.Transfer(TransferMode::Write), LoadString(Str::SavingSettings));
    }
    return path;
}

void MNExportImportBase::CmBrowse()
{
    QFileDialog dialog(this, LoadString(Str::BrowseForAsciiFile), CurrentDatabase().Path());
    dialog.setNameFilters(NameFilters(Str::AsciiFileFilters));
    dialog.setViewMode(QFileDialog::List);
    dialog.setDefaultSuffix(kAsciiExtension.toString());
    PrepareFileDialog(dialog);
    dialog.selectFile(ControlText(FileName));
    if (dialog.exec() == QDialog::Accepted)
        SetControlText(FileName, dialog.selectedFiles().value(0));
}

Status MNExportImportBase::RunWithProgress(StrId caption, const std::function<Status(RVTaskFeedbackProtocol&)>& task)
{
    // This stands if the dialog ends before the task has run.
    Status status = Status::Cancelled;
    // Task and status are captured by reference, so Execute must not return while the task still
    // runs.
    AsciiProgressDialog(this, caption, [&](RVTaskFeedbackProtocol& feedback) { status = task(feedback); }).Execute();
    return status;
}
