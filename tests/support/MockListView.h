// A list window for the tests of the rooms below the views.
#pragma once

#include "workspace/ListView.h"

#include <gmock/gmock.h>

// Lets a test watch which calls reach a list view without opening a window. A plain instance only
// warns about a call without an expectation; wrapped in StrictMock it fails the test. Each
// override makes the compiler reject a signature that no longer matches ListView.
class MockListView : public ListView
{
public:
    virtual ~MockListView() = default;

    MOCK_METHOD(DropAnswer, IsDragDestination, (EntryDrag & drag), (override));
    MOCK_METHOD(Status, DropEntry, (const EntryDrag& drag), (override));
    // gMock has no default for a returned reference, so a test whose code calls this must supply
    // an action such as ReturnRef.
    MOCK_METHOD(QMdiSubWindow&, Window, (), (override));
    MOCK_METHOD(ViewType, GetType, (), (const, override));
    MOCK_METHOD(HelpId, GetHelpContext, (), (const, override));
    MOCK_METHOD(un_date_time, GetDate, (), (const, override));
    MOCK_METHOD(void, DetermineRefreshStatus, (const MNEntry* entry), (override));
    MOCK_METHOD(void, Refresh, (bool force), (override));
    MOCK_METHOD(void, ChangeFont, (), (override));
    MOCK_METHOD(void, setPosition, (), (override));
    MOCK_METHOD(void, ResetPanes, (), (override));
    // Returns a reference too, and needs an action in the same way.
    MOCK_METHOD(MNAccessMgr&, AccessMgr, (), (override));
    // Answers false unless the test sets an action, as do the other bool methods.
    MOCK_METHOD(bool, ChangeSearch, (AccessType type), (override));
    MOCK_METHOD(bool, CustomSearch, (), (override));
    MOCK_METHOD(void, ReapplySearch, (), (override));
    MOCK_METHOD(void, UpdateWhoCatBit, (WhoCatKind kind, int item), (override));
    MOCK_METHOD(void, SelectAll, (), (override));
    MOCK_METHOD(void, Find, (), (override));
    MOCK_METHOD(void, CmToggleNote, (), (override));
    MOCK_METHOD(void, ChangeSort, (CmdId sort), (override));
    MOCK_METHOD(void, SendCommandToPanes, (CmdId moreOrLessEntries), (override));
    MOCK_METHOD(bool, ToggleDisplayFlag, (), (override));
    MOCK_METHOD(void, GotoDate, (un_date_time date), (override));
    MOCK_METHOD(un_date_time, ScanEntries, (ScanDirection direction), (override));
    MOCK_METHOD(SavedNote, SaveEditorText, (MNEntry * entry), (override));
    MOCK_METHOD(Status, SetupDroppedEntry, (MNEntry & entry, const EntryDrag& drag), (override));
    MOCK_METHOD(Status, ReadFromIni, (const QString& section), (override));
    MOCK_METHOD(Status, WriteToIni, (const QString& section, bool withSearch), (override));
};
