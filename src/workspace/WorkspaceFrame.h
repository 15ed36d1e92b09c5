// The main window's services: what to call after entries have changed, and its messages about them.
#pragma once

#include "res/Ids.h"
#include "res/MainBarSlots.h"
#include "rvos/Status.h"

#include <functional>

class MNEntry;
class QWidget;

/// The verb in the frame's questions and failure messages.
enum class EntryAction { Modify, Delete, Finish };

/// Changes one entry, which has been read and locked.
using EntryOperation = std::function<Status(MNEntry&)>;

class WorkspaceFrame
{
public:
    /// The parent of every dialog that has no other. Null before the main window exists.
    virtual QWidget* MainWindow() = 0;

    /// Lets every view decide whether a change concerns it; without an entry they compare their versions.
    virtual void DetermineRefreshStatus(const MNEntry* entry) = 0;
    /// Repaints the views that are concerned, or with `force` all of them, and refreshes the open entry editors.
    virtual void Refresh(bool force = false) = 0;
    /// Has the views take the user's fonts and formats anew.
    virtual void ChangeFont() = 0;

    /// Runs the operation on every selected entry, under a progress dialog if there are several. Returns the number
    /// of failures. Call it through MNSelectionMgr::ForEach.
    virtual int ForEachSelected(MNEntry& entry, const EntryOperation& operation) = 0;
    /// "Unable to Delete 2 entry(s) - entry in use."
    virtual void FailureMsg(EntryAction action, int count) = 0;

    /// Which buttons the main button bar shows. Setting them stores them and rebuilds the bar.
    virtual MainBarStates GetButtonStates() const = 0;
    virtual void SetButtonStates(const MainBarStates& states) = 0;

    /// Applies the window placement that the user's settings hold.
    virtual void ReadStartup() = 0;
    /// Ends the program as File > Exit does.
    virtual void CloseMainWindow() = 0;

protected:
    ~WorkspaceFrame() = default;
};
