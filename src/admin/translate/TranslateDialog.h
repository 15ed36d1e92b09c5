// File > Translate: copies the addresses of an older address file into the open database.
//
//     MNTranslateRavwDlg dialog(parent);
//     if (dialog.Run() == Status::Ok)
//         dialog.Execute();
#pragma once

#include "admin/translate/KeyFields.h"
#include "admin/translate/SourceFiles.h"
#include "ui/progress/ThermoDialog.h"

class MNTranslateRavwDlg : public MNThermoDialogBase
{
    Q_OBJECT

public:
    explicit MNTranslateRavwDlg(QWidget* parent);

    /// Asks for the file, and for the custom fields that receive its key fields. Failures are reported.
    Status Run();

protected:
    int RunTask() override;

private:
    struct Source
    {
        QString path;
        SourceFormat format;
    };

    std::optional<Source> SelectSourceFile();
    /// A new name is stored at once, and stays even if a later question is cancelled.
    Status AskCustomField(const QString& keyLabel);

    std::unique_ptr<SourceReader> mReader;
    KeyAssignment mAssignment;
};
