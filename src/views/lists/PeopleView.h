// The address list: four sort orders, and letter tabs down its right edge.
#pragma once

#include "views/window/ViewWindow.h"

class MNViewTabsControl;

class MNPeopleView : public MNViewWindow
{
    Q_OBJECT

public:
    explicit MNPeopleView(QMdiArea& client);

    /// The order that the list is in.
    IndexId GetPaneIndex() const;
    MNViewTabsControl& Tabs() const { return *mTabs; }
    /// Puts the first entry on top whose sort text is not less than `text`.
    void GotoName(const QString& text);

    HelpId GetHelpContext() const override;
    QString GetFieldName(ColumnId id) const override;
    QString GetDisplayText(const MNKey& key) const override;
    int GetDisplayLength() const override;
    void AddEntry() override;
    void setPosition() override;
    void Find() override;
    void GotoDate(un_date_time date) override;
    void ChangeSort(CmdId sort) override;
    bool ToggleAddresses() override;

protected:
    PaneOrder AllocateEntryCollector(int paneIndex) override;
    void buildPane(MNPaneLoc& place) override;
    QColor GetHeadingColour() const override;
    int TabWidth() const override;
    void UpdateViewSpecificMenus(bool active) override;
    void ReadViewKeys(const MNInitFile& settings) override;
    void WriteViewKeys(MNInitFile& settings) const override;

private:
    void SetSort(int sort);
    bool IsAlphabetical() const;
    void FindName();
    void CmhandleTabs(int tab);
    void UpdateTabs();

    MNViewTabsControl* mTabs;
    int mSort = 0; ///< as it is stored in the settings
};
