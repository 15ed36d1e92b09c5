// Tools > Speedup Text Search: builds what the word index lacks, for as long as the user lets it.
#pragma once

#include "rvdb/TextIndexer.h"
#include "ui/Dialog.h"
#include "ui/progress/ThermometerFeedback.h"

#include <optional>

class QLabel;

/// Passes a cancel on to the builder, and shows its waits in place of a label's text.
class RVTextIndexerUIFunctor : public RVTextIndexerFunctor
{
public:
    RVTextIndexerUIFunctor(QLabel& notice, const bool& cancelRequested)
        : mNotice(notice), mCancelRequested(cancelRequested)
    {
    }

    bool Poll() override { return mCancelRequested; }
    void Notify(Event event) override;

private:
    QLabel& mNotice;
    const bool& mCancelRequested;
    std::optional<QString> mSavedText;
};

class MNIndexTextDlg : public MNDialog
{
    Q_OBJECT

public:
    explicit MNIndexTextDlg(QWidget* parent);

    void CmCancel() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void LeaveOnlyCancel();

    bool mIsRunning = false;
    bool mCancelRequested = false;
    RVThermometerFeedback mProgress;
};
