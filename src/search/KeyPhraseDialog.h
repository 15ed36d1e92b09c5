// Search by Word: takes the phrase, and runs the search itself under a thermometer that Cancel stops.
#pragma once

#include "rvdb/KeyPhrase.h"
#include "search/AccessMgr.h"
#include "ui/MergeDialog.h"

class MNKeyPhraseDialog : public MNMergeDialog
{
    Q_OBJECT

public:
    /// `phrase` changes only when a search has run to its end, or is cleared.
    MNKeyPhraseDialog(QWidget* parent, MNDatabase& database, MNKeyPhrase& phrase);

    void CmCancel() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmHandleClear();
    void ShowInputPage(const QString& text);
    Status Search(MNKeyPhrase& phrase);
    void EnableInput(bool enabled);

    MNDatabase& mDatabase;
    MNKeyPhrase& mPhrase;
    bool mIsSearching = false;
    bool mIsCancelled = false;
};

/// Clearing a search that was not active is no change.
SearchChange RunKeyPhraseDialog(QWidget* parent, MNDatabase& database, MNKeyPhrase& phrase);
