// The phone log: the incoming calls, the outgoing ones or all, newest first.
#pragma once

#include "views/window/ViewWindow.h"

class MNPhoneLogView : public MNViewWindow
{
    Q_OBJECT

public:
    explicit MNPhoneLogView(QMdiArea& client);

    CallDirection Direction() const;

    HelpId GetHelpContext() const override;
    QString GetFieldName(ColumnId id) const override;
    void AddEntry() override;
    void ChangeSort(CmdId filter) override;

protected:
    PaneOrder AllocateEntryCollector(int paneIndex) override;
    void buildPane(MNPaneLoc& place) override;
    QColor GetHeadingColour() const override;
    bool IsPointInView(QPoint /*screenPoint*/) const override { return true; }
    void UpdateViewSpecificMenus(bool active) override;
    void ReadViewKeys(const MNInitFile& settings) override;
    void WriteViewKeys(MNInitFile& settings) const override;

private:
    void SetFilter(int filter);

    int mFilter = 0; ///< as it is stored in the settings
};
