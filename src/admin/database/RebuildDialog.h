// File > Rebuild Database: asks for the name of the backup, and shows the rebuilder's progress.
#pragma once

#include "ui/Dialog.h"
#include "ui/progress/ThermometerFeedback.h"

class MNRebuildDBDlg : public MNDialog, private RVTaskFeedbackProtocol
{
    Q_OBJECT

public:
    /// The whole command. Afterwards the rebuilt database is open, or after a cancel the one that was open before.
    static void RebuildDatabase();

    /// For the database that the closed database object names.
    explicit MNRebuildDBDlg(QWidget* parent);

    void CmCancel() override;

protected:
    bool CanClose() override;

private:
    bool CheckBackupName(const QString& name);
    void SetRunning(bool running);

    void SetMessage(const QString& text) override;
    void SetProgress(std::int64_t done, std::int64_t total) override { mProgress.SetProgress(done, total); }
    Status CheckCancel() override { return mProgress.CheckCancel(); }

    bool mIsRunning = false;
    bool mCancelRequested = false;
    RVThermometerFeedback mProgress;
};
