// The global list: entries of every type, the one changed last on top. No command opens it.
#pragma once

#include "views/window/ViewWindow.h"

class MNGlobalView : public MNViewWindow
{
    Q_OBJECT

public:
    explicit MNGlobalView(QMdiArea& client);

    HelpId GetHelpContext() const override;
    void ChangeSort(CmdId /*sort*/) override {}

protected:
    PaneOrder AllocateEntryCollector(int paneIndex) override;
    void buildPane(MNPaneLoc& place) override;
    QColor GetHeadingColour() const override;
    void UpdateViewSpecificMenus(bool active) override;
};
