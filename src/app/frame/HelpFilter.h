// Watches the whole program for the two ways of asking what something does: F1, and moving through a menu, which
// puts the item's text into the status bar.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class WorkspaceStatusBar;

class HelpFilter : public QObject
{
    Q_OBJECT

public:
    HelpFilter(const QMenuBar& menuBar, WorkspaceStatusBar& statusBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EvMenuShown(QMenu& menu);
    void EvMenuSelect(QAction* item);
    bool ShowContextHelp();

    const QMenuBar& mMenuBar;
    WorkspaceStatusBar& mStatusBar;
};
