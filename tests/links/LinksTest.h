// A workspace whose user lives in area 555 and knows Jane Doe of Acme.
#pragma once

#include "entry/AddPhoneLog.h"
#include "res/ids/Links.h"
#include "rvdb/system/PhoneRecords.h"
#include "support/Controls.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/Dialog.h"

#include <QListWidget>

#include <gmock/gmock.h>

#include <functional>

inline PhoneRow Phone(const QString& number, const QString& extension = {})
{
    PhoneRow row{.extension = extension};
    RvdbParsePhoneNumber(row, number, u"555");
    return row;
}

/// Runs the event loop until the condition holds; a test that waits in vain fails.
inline void WaitFor(const std::function<bool()>& condition)
{
    constexpr int kLongestWait = 20'000;
    EXPECT_TRUE(QTest::qWaitFor(condition, kLongestWait));
}

class LinksTest : public testing::Test
{
protected:
    explicit LinksTest(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind)
    {
        ChangePhoneSettings([](MNUserPhone& phone) { phone.areaCode = "555"; });
        jane = book.AddAddress("Doe", "Jane", [](EntryRecord& entry) {
            entry.address.company = "Acme";
            entry.address.phones = {Phone("212 555 1234"), Phone("212 555 9999")};
        });
    }

    void ChangePhoneSettings(const std::function<void(MNUserPhone&)>& change)
    {
        MNUserPhone phone(book->User());
        EXPECT_OK(phone.Transfer(TransferMode::ReadLocked));
        change(phone);
        EXPECT_OK(phone.Transfer(TransferMode::Write));
        book->User().PreferencesLoaded();
    }

    MNEntryModify& LastEditor()
    {
        if (workspace.editors.empty())
            throw std::runtime_error("No editor is open");
        return dynamic_cast<MNEntryModify&>(*workspace.editors.back());
    }

    /// "party|number" of the call in the last editor, then "|in" if it is incoming and "|linked" if linked to Jane.
    QString LoggedCall()
    {
        const CallFields& call = LastEditor().Entry().Record().call;
        return call.party + u'|' + RvdbFormatPhoneNumber(call.phone) + (call.incoming ? "|in" : "") +
               (LastEditor().Links().AppliedTo({}) == std::vector{jane} ? "|linked" : "");
    }

    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    ModalScript script;
    EntryId jane = kNoEntry;
};
