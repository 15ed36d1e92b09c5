// The fields of the status bar that other rooms fill.
#pragma once

#include "res/Ids.h"

class WorkspaceStatusBar
{
public:
    /// Fills the whole bar with a help text, until it is cleared.
    virtual void UpdateHelp(StrId text) = 0;
    virtual void ClearHelp() = 0;

    virtual void UpdateSelectionCount(int count) = 0;

    /// In editor mode the caret's place and the insert mode stand in for the database and user names.
    virtual void EditorMode(bool on) = 0;
    virtual void UpdateLineCol(int line, int column) = 0;
    virtual void UpdateInsertFlag(bool insert) = 0;
    virtual void UpdateReadOnlyFlag(bool readOnly) = 0;

protected:
    ~WorkspaceStatusBar() = default;
};
