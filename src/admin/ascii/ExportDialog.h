// File > Export Entries: chooses entries and their fields, and writes them to an ASCII file.
#pragma once

#include "admin/ascii/ExportImportBase.h"
#include "rvdb/Key.h"
#include "search/AccessMgr.h"

#include <optional>

class QSaveFile;

class MNExportDialog : public MNExportImportBase
{
    Q_OBJECT

public:
    /// Its search starts as that of the current view, which it never changes.
    explicit MNExportDialog(QWidget* parent);

protected:
    QChar GetKeyPrefix() const override { return u'X'; }
    void PrepareFileDialog(QFileDialog& dialog) const override;
    void SetupWindow() override;
    bool CanClose() override;

private:
    /// The controls of a day that narrows the search.
    struct DateLimit
    {
        int checkBox;
        int edit;
        int calendarButton;
    };
    static const DateLimit kModifiedSince;
    static const DateLimit kDatedBefore;

    void ConnectDate(const DateLimit& limit);
    /// The day in the field, at 0:00; nothing when it holds none.
    std::optional<un_date_time> DayOf(const DateLimit& limit) const;
    void PickDate(const DateLimit& limit);

    void ChangeSearch(AccessType type);
    void EnableSearchControls();
    void UpdateSearchButtons();

    Status BuildEntrySet(MNEntrySet& entries, RVTaskFeedbackProtocol& feedback);
    Status Narrow(MNEntrySet& entries, IndexId index, const MNKey& low, const MNKey& high);
    Status Export(QSaveFile& file, RVTaskFeedbackProtocol& feedback);

    RVAccessMgr mSearch;
};
