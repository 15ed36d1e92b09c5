// The zoom view: a small window that stays on top and lists the entries of one day out of another view's search.
// It never becomes the current view, and shows the selection while its owner is. No command opens it.
#pragma once

#include "views/window/ViewWindow.h"

#include <QPointer>

class MNBrowseView : public MNViewWindow
{
    Q_OBJECT

public:
    MNBrowseView(MNViewWindow& owner, un_date_time day);

    bool IsCurrentWithPane() const override;
    void ChangeSort(CmdId /*sort*/) override {}
    void CmToggleNote() override {}

protected:
    PaneOrder AllocateEntryCollector(int paneIndex) override;
    void buildPane(MNPaneLoc& place) override;
    void UpdateViewSpecificMenus(bool /*active*/) override {}
    bool IsPointInView(QPoint screenPoint) const override;
    void OnStateChanged(Qt::WindowStates now) override;

private:
    QPointer<MNViewWindow> mOwner;
};
