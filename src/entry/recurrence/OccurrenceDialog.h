// Asks which occurrences of a recurring entry are to be deleted or modified.
#pragma once

#include "rvdb/Listener.h"
#include "ui/Dialog.h"

class CycDeleteDlg : public MNDialog
{
public:
    enum class Mode { Delete, Modify };

    CycDeleteDlg(const MNEntry& entry, un_date_time occurrence, Mode mode, QWidget* parent);

    /// Runs the dialog; nothing on Cancel.
    std::optional<OccurrenceChoice> Ask();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void EnableDate(bool enabled);
    void callupCalendar();
    bool ReadOccurrence();

    const MNEntry& mEntry;
    Mode mMode;
    OccurrenceChoice mChoice;
};
