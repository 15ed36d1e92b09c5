// File > Import Entries: says what an ASCII file holds and in which order, and reads it into the open database.
#pragma once

#include "admin/ascii/ExportImportBase.h"

class MNImportDialog : public MNExportImportBase
{
    Q_OBJECT

public:
    explicit MNImportDialog(QWidget* parent);

protected:
    QChar GetKeyPrefix() const override { return u'I'; }
    void PrepareFileDialog(QFileDialog& dialog) const override;
    std::unique_ptr<MNFieldMover> MakeFieldMover() override;
    void SetupWindow() override;
    bool CanClose() override;

private:
    void SelectEntryKind(EntryType type);
    void CmMixed();

    bool mIsMixed = true;
};
