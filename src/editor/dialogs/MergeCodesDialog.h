// Generate Mail Merge Codes: asks which codes to put into a note.
#pragma once

#include "editor/text/MergeCodes.h"
#include "ui/Dialog.h"

#include <set>

class MNEditorMailMergeDlg : public MNDialog
{
    Q_OBJECT

public:
    explicit MNEditorMailMergeDlg(QWidget* parent);

    const std::set<MergeCode>& Chosen() const { return mChosen; }

protected:
    bool CanClose() override;

private:
    std::set<MergeCode> mChosen;
};
