/*
 * Prepares and runs a translation in two stages. Run asks for the file, opens its reader and asks
 * one question for each key field, gathering the answers in mAssignment; Execute then leads to
 * RunTask, which hands the reader and the answers to the Translator. Run must have succeeded
 * first, as it supplies both.
 */
#include "admin/translate/TranslateDialog.h"

#include "admin/NameFilters.h"
#include "admin/translate/CustomFieldDialog.h"
#include "admin/translate/Translator.h"
#include "res/Strings.h"
#include "res/ids/Translation.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QFileDialog>

#include <algorithm>

namespace {

// The bar has a range from the start, and shows 0% until the reader has measured its file.
constexpr int kFirstRange = 1400;

} // namespace

MNTranslateRavwDlg::MNTranslateRavwDlg(QWidget* parent) : MNThermoDialogBase(Help::Contents, parent, kFirstRange, 1)
{
    setWindowTitle(LoadString(Str::TranslatingCaption));
}

Status MNTranslateRavwDlg::Run()
{
    const std::optional<Source> source = SelectSourceFile();
    if (!source)
        return Status::Cancelled;

    MNDatabase& database = CurrentDatabase();
    mReader = OpenSourceFile(source->path, source->format,
                             {database.NewRecord(EntryType::Address), database.User().AreaCode()});
    // OpenSourceFile has already shown its message, and this status tells the caller so.
    if (!mReader)
        return Status::Reported;

    for (const QString& label : mReader->KeyLabels()) {
        if (const Status status = AskCustomField(label); !Check(status))
            return status;
    }
    return Status::Ok;
}

std::optional<MNTranslateRavwDlg::Source> MNTranslateRavwDlg::SelectSourceFile()
{
    const QStringList filters = NameFilters(Str::TranslationFilters);
    QFileDialog dialog(parentWidget(), LoadString(Str::SelectFileToTranslate), CurrentDatabase().System().FilesPath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // The filter says what the file is, whatever its extension.
    const qsizetype row = std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0);
    // The row of the filter is the format's number, so the filters and SourceFormat must keep the
    // same order: row 2 is Dos31. A filter that is not found counts as row 0, Windows.
    return Source{dialog.selectedFiles().value(0), static_cast<SourceFormat>(row)};
}

Status MNTranslateRavwDlg::AskCustomField(const QString& keyLabel)
{
    // Read again for each question, so that the names given in answer to earlier ones are in the
    // list.
    MNCustomFields names(CurrentDatabase());
    if (const Status status = names.Read(LockMode::Exclusive); Failed(status))
        return status;

    MNCustlblDlg question(parentWidget(), keyLabel, names, mAssignment);
    if (question.Execute() != Ctl::Ok)
        return Status::Cancelled;
    // An answer of no field is added too, which keeps each entry at the position of its key label.
    // The choice is resolved before the list grows, so it sees only earlier answers.
    mAssignment.push_back(ResolveCustomField(question.Choice(), names, mAssignment));
    return names.Write();
}

int MNTranslateRavwDlg::RunTask()
{
    if (mReader)
        Translator(CurrentDatabase(), mAssignment).Run(*mReader, Feedback());
    return Ctl::Cancel;
}
