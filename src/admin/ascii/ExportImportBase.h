// What the import and export dialogs share: the field order of each type of entry, the name of the file, and keeping
// both for the next time.
#pragma once

#include "rvdb/ascii/FieldOrders.h"
#include "rvos/Status.h"
#include "ui/Dialog.h"
#include "ui/lists/FieldMover.h"

#include <functional>
#include <memory>

class QFileDialog;
class RVTaskFeedbackProtocol;

class MNExportImportBase : public MNDialog
{
    Q_OBJECT

protected:
    static const MoverIds kMoverIds;

    MNExportImportBase(HelpId help, QWidget* parent, DlgId templateId);

    /// The letter before the type's name in the keys under which the orders are stored.
    virtual QChar GetKeyPrefix() const = 0;
    virtual void PrepareFileDialog(QFileDialog& dialog) const = 0;
    virtual std::unique_ptr<MNFieldMover> MakeFieldMover();

    void SetupWindow() override;

    EntryType CurrentType() const { return mCurrentType; }
    const FieldCatalogue& Catalogue() const { return mMover->Catalogue(); }
    /// The orders, with what the user has done in the lists. Call ShowOrder after changing them.
    FieldOrders& KeepOrders();
    void ShowOrder(EntryType type);
    void WriteFieldOrders();

    /// Answers the path as it was typed, having remembered its folder and name.
    QString StoreFileName();
    /// Runs the task under a progress dialog, whose Cancel button the task sees through its feedback.
    Status RunWithProgress(StrId caption, const std::function<Status(RVTaskFeedbackProtocol&)>& task);

private:
    QString KeyOf(EntryType type) const { return GetKeyPrefix() + AsciiTypeName(type); }
    void ReadFieldOrders();
    void ShowFileName();
    void CmBrowse();

    std::unique_ptr<MNFieldMover> mMover;
    FieldOrders mOrders = FieldOrders::Defaults();
    EntryType mCurrentType = EntryType::Address;
};
