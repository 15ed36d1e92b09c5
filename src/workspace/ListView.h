// A list window as the frame and the other rooms see it. The class that implements it is also a QMdiSubWindow, and
// becomes one of the open views by being added to the MDI client.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryTypes.h"
#include "rvos/DateTime.h"
#include "rvos/Status.h"
#include "workspace/DropTarget.h"

#include <QString>

#include <cstdint>

class MNAccessMgr;
class MNEntry;
class QMdiSubWindow;
enum class WhoCatKind : std::uint8_t;

/// The numbers are stored in the user's settings.
enum class ViewType { Zoom = 0, AddressList = 4, GlobalList = 6, PhoneLog = 12 };

/// The ways in which a search can be changed.
enum class AccessType { Word, Category, Assignee, CallStatus, LastSearch, Clear, Reapply };

enum class ScanDirection { Forward, Back };

/// What became of a note that was being edited in the view's note pane.
struct SavedNote
{
    Status status = Status::Ok;
    EntryId id = kNoEntry; ///< the note's entry, if the pane held it locked
};

class ListView : public DropTarget
{
public:
    virtual QMdiSubWindow& Window() = 0;
    virtual ViewType GetType() const = 0;
    virtual HelpId GetHelpContext() const = 0;
    virtual un_date_time GetDate() const = 0;

    /// After changes to entries, fonts or the search.
    virtual void DetermineRefreshStatus(const MNEntry* entry) = 0;
    virtual void Refresh(bool force) = 0;
    virtual void ChangeFont() = 0;
    virtual void setPosition() = 0; ///< lays the panes out
    virtual void ResetPanes() = 0;  ///< shows the list anew from its start

    /// The search. ChangeSearch and CustomSearch ask the user where that is needed, and say whether anything changed.
    virtual MNAccessMgr& AccessMgr() = 0;
    virtual bool ChangeSearch(AccessType type) = 0;
    virtual bool CustomSearch() = 0;
    virtual void ReapplySearch() = 0;
    virtual void UpdateWhoCatBit(WhoCatKind kind, int item) = 0;

    /// Commands that the frame passes on.
    virtual void SelectAll() = 0;
    virtual void Find() = 0;
    virtual void CmToggleNote() = 0;
    virtual void ChangeSort(CmdId sort) = 0;
    virtual void SendCommandToPanes(CmdId moreOrLessEntries) = 0;
    virtual bool ToggleDisplayFlag() = 0;            ///< the time on the list; true when it is now shown
    virtual bool ToggleAddresses() { return false; } ///< true when they are now shown

    /// Moving by date. ScanEntries gives a value without a date when there are no more entries that way.
    virtual void GotoDate(un_date_time date) = 0;
    virtual un_date_time ScanEntries(ScanDirection direction) = 0;

    /// To be called before a command changes an entry: saves the note being edited, through `entry` if one is given.
    virtual SavedNote SaveEditorText(MNEntry* entry) = 0;
    /// Takes the dragged occurrence out of its series, and leaves it in `entry` as an unstored entry of its own on
    /// `drag.dropDate`. It runs inside the transaction of the drop, so it shows nothing.
    virtual Status SetupDroppedEntry(MNEntry& entry, const EntryDrag& drag) = 0;

    /// The view's section of the user's settings.
    virtual Status ReadFromIni(const QString& section) = 0;
    virtual Status WriteToIni(const QString& section, bool withSearch) = 0;

protected:
    ~ListView() = default;
};
