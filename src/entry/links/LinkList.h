// Runs the controls of a page of linked entries. The editor makes one when it has merged the page, calls
// PopulateListBox then and whenever entries have changed, and destroys it when the page goes. It answers the list and
// the buttons by itself.
#pragma once

#include "entry/PendingLinks.h"
#include "rvdb/EntryTypes.h"

#include <QObject>

class MNDialog;
class MNEntry;
class QListWidget;
struct EntryRecord;

/// The editor, as its link lists see it.
class LinkListHost
{
public:
    virtual MNDialog& LinkDialogWindow() = 0;
    /// The working entry, with the name as it is typed now.
    virtual const MNEntry& LinkSource() = 0;
    virtual PendingLinks& LinkChanges() = 0;

    /// Each opens another editor. What the last two save is to be linked to this editor's entry.
    virtual void ModifyLinkedEntry(EntryId id) = 0;
    virtual void AddLinkedEntry(EntryType type) = 0;
    virtual void AddLinkedCall(const QString& party, const QString& number) = 0;

protected:
    ~LinkListHost() = default;
};

class MNLinkCodeBase : public QObject
{
public:
    explicit MNLinkCodeBase(LinkListHost& host);

    void PopulateListBox();

protected:
    virtual void HandleAdd() {}
    virtual bool doesEntryQualify(const EntryRecord& /*entry*/) const { return true; }

    LinkListHost& Host() const { return mHost; }

private:
    void HandleModify();
    void HandleDelete();
    void HandleFinish();
    void HandleCut();

    void UpdateButtons();
    EntryId SelectedEntry() const;

    LinkListHost& mHost;
    QListWidget& mList;
};

/// Dlg::AddressLinksPage and Dlg::LinksPage: entries of every type. New offers the types in a menu.
class MNLinkCode : public MNLinkCodeBase
{
public:
    using MNLinkCodeBase::MNLinkCodeBase;

protected:
    void HandleAdd() override;
};

/// Dlg::PhoneCallsPage
class MNPhonelogLinkCode : public MNLinkCodeBase
{
public:
    using MNLinkCodeBase::MNLinkCodeBase;

protected:
    void HandleAdd() override;
    bool doesEntryQualify(const EntryRecord& entry) const override;
};

/// Dlg::MeetingsPage
class MNSchedLinkCode : public MNLinkCodeBase
{
public:
    using MNLinkCodeBase::MNLinkCodeBase;

protected:
    void HandleAdd() override;
    bool doesEntryQualify(const EntryRecord& entry) const override;
};

/// Dlg::TasksPage: the tasks that are not finished.
class MNToDoLinkCode : public MNLinkCodeBase
{
public:
    using MNLinkCodeBase::MNLinkCodeBase;

protected:
    void HandleAdd() override;
    bool doesEntryQualify(const EntryRecord& entry) const override;
};
