/*
 * Fills a list with the entries linked to the host's source entry and runs the buttons around it.
 * Break Link and Delete only note the change in the host's LinkChanges, whereas Finish acts on the
 * linked entry at once. After each of these the list is filled anew. The subclasses choose what
 * New opens and which entries qualify.
 */
#include "entry/links/LinkList.h"

#include "entry/EntryActions.h"
#include "entry/links/LinkLine.h"
#include "platform/Commands.h"
#include "res/ids/Commands.h"
#include "res/ids/EntryLinks.h"
#include "res/ids/Shell.h"
#include "rvdb/Entry.h"
#include "rvdb/format/NameFormat.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "ui/Dialog.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

namespace ids = links_page;

// Holds the entry's id, by which SelectedEntry finds the entry again; the line's text does not
// identify it.
constexpr int kEntryRole = Qt::UserRole;

/// Drops the Add menu under the button. What the main menu has greyed for this user is greyed here too.
std::optional<EntryType> ChooseEntryType(const QWidget& button)
{
    PopupMenu menu(Menu::AddEntry, nullptr);
    // Otherwise the click that closes the menu would be passed on to the widget below, and a click
    // on New would open the menu again.
    menu.setAttribute(Qt::WA_NoMouseReplay);
    for (const CmdId command : {Cmd::AddAddress, Cmd::AddPhoneCall})
        menu.Enable(command, Workspace::Current().Menus().Action(command).isEnabled());

    const std::optional<CmdId> choice = menu.Track(button.mapToGlobal(QPoint(0, button.height())));
    if (!choice)
        return std::nullopt;
    return *choice == Cmd::AddAddress ? EntryType::Address : EntryType::PhoneCall;
}

} // namespace

MNLinkCodeBase::MNLinkCodeBase(LinkListHost& host)
    : mHost(host), mList(host.LinkDialogWindow().Control<QListWidget>(ids::List))
{
    // A button that the page lacks is passed over. HandleAdd is virtual and looked up at the
    // click, so the subclass's version runs although it is bound here in the base constructor. The
    // list is not filled here, because doesEntryQualify would still be the base's, which accepts
    // every entry.
    const auto bind = [this](int id, void (MNLinkCodeBase::*handler)()) {
        if (const auto* button = mHost.LinkDialogWindow().FindControl<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    bind(ids::New, &MNLinkCodeBase::HandleAdd);
    bind(ids::Modify, &MNLinkCodeBase::HandleModify);
    bind(ids::Delete, &MNLinkCodeBase::HandleDelete);
    bind(ids::Finish, &MNLinkCodeBase::HandleFinish);
    bind(ids::BreakLink, &MNLinkCodeBase::HandleCut);
    // Queued, because opening an editor may fill the list anew while it still handles the click.
    connect(
        &mList, &QListWidget::itemDoubleClicked, this, [this] { HandleModify(); }, Qt::QueuedConnection);
    connect(&mList, &QListWidget::currentRowChanged, this, &MNLinkCodeBase::UpdateButtons);

    // The view does not own its delegate; the list as parent deletes it.
    mList.setItemDelegate(new LinkLineDelegate(&mList));
    mList.setUniformItemSizes(true);
    mList.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MNLinkCodeBase::PopulateListBox()
{
    const MNEntry& source = mHost.LinkSource();
    MNEntry linked(source.Database());
    mList.clear();
    for (const EntryId id : mHost.LinkChanges().AppliedTo(source.Links())) {
        // The checks need the record, so the read comes first. An entry left out here keeps its
        // link: only the line is missing.
        if (Failed(linked.Read(id, ReadParts::Summary)) || !linked.CanView() || !doesEntryQualify(linked.Record()))
            continue;
        auto* line = new QListWidgetItem(LinkLineOf(linked), &mList);
        line->setData(kEntryRole, id);
    }
    mList.setCurrentRow(0);
    // Called outright, because an empty list has no row to select and may send no
    // currentRowChanged.
    UpdateButtons();
}

void MNLinkCodeBase::HandleModify()
{
    if (const EntryId id = SelectedEntry(); id != kNoEntry)
        mHost.ModifyLinkedEntry(id);
}

// The id is taken before each question, for the list may be filled anew while that is up.
void MNLinkCodeBase::HandleDelete()
{
    const EntryId id = SelectedEntry();
    if (!ConfirmDeletingEntry())
        return;

    MNEntry entry(CurrentDatabase());
    // Read only after the question, so the right to delete is checked on the entry as it is then.
    // If it can no longer be read, nothing is noted and the list is just filled anew.
    if (entry.Read(id, ReadParts::Summary) == Status::Ok) {
        if (entry.CanDelete())
            mHost.LinkChanges().Delete(id);
        else
            Workspace::Current().Frame().FailureMsg(EntryAction::Delete, 1);
    }
    PopulateListBox();
}

void MNLinkCodeBase::HandleFinish()
{
    WorkspaceFrame& frame = Workspace::Current().Frame();
    MNEntry entry(CurrentDatabase());
    // Finish runs only if the entry could be read for change; a failure of either gives the same
    // message. On the tasks page a finished task then drops out, since doesEntryQualify refuses
    // it.
    if (Failed(ReadForChange(entry, SelectedEntry())) || Failed(entry.Finish()))
        frame.FailureMsg(EntryAction::Finish, 1);
    PopulateListBox();
    frame.Refresh();
}

void MNLinkCodeBase::HandleCut()
{
    const EntryId id = SelectedEntry();
    if (!Accepted(RVErrorRecord::ShowMessage(Str::BreakLinkQuestion, Box::YesNo)))
        return;
    // Only the link goes; the entry itself stays.
    mHost.LinkChanges().Unlink(id);
    PopulateListBox();
}

void MNLinkCodeBase::UpdateButtons()
{
    // New is not among them, as it needs no selected line.
    for (const int button : {ids::Modify, ids::Delete, ids::Finish, ids::BreakLink})
        mHost.LinkDialogWindow().EnableControl(button, SelectedEntry() != kNoEntry);
}

EntryId MNLinkCodeBase::SelectedEntry() const
{
    const QListWidgetItem* line = mList.currentItem();
    return line ? line->data(kEntryRole).toInt() : kNoEntry;
}

void MNLinkCode::HandleAdd()
{
    if (const std::optional<EntryType> type = ChooseEntryType(Host().LinkDialogWindow().Control(ids::New)))
        Host().AddLinkedEntry(*type);
}

void MNPhonelogLinkCode::HandleAdd()
{
    // LinkSource gives the name as it is typed now, so a call added before saving already carries
    // it. Only an address has a party and a number to offer; from other entries the call starts
    // blank.
    const EntryRecord& source = Host().LinkSource().Record();
    if (!source.IsAddress()) {
        Host().AddLinkedCall({}, {});
        return;
    }
    const QString name = RvdbFormatPersonName(source.address, NameOrder::FirstNameFirst);
    Host().AddLinkedCall(RvosCopyField(name, CallFields::kMaxParty),
                         RvdbFormatPhoneNumber(source.address.phones.front()));
}

bool MNPhonelogLinkCode::doesEntryQualify(const EntryRecord& entry) const
{
    return entry.IsPhoneCall();
}

void MNSchedLinkCode::HandleAdd()
{
    Host().AddLinkedEntry(EntryType::Schedule);
}

bool MNSchedLinkCode::doesEntryQualify(const EntryRecord& entry) const
{
    return entry.type == EntryType::Schedule;
}

void MNToDoLinkCode::HandleAdd()
{
    Host().AddLinkedEntry(EntryType::Task);
}

bool MNToDoLinkCode::doesEntryQualify(const EntryRecord& entry) const
{
    return entry.type == EntryType::Task && !entry.finished;
}
