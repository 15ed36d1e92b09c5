/*
 * Joins a list of linked entries to the editor: the section picks the kind of list, and the list
 * calls back through LinkListHost for its data and to open other editors.
 */
#include "entry/pages/LinksPage.h"

#include "entry/AddPhoneLog.h"
#include "res/ids/EntryLinks.h"

namespace {

std::unique_ptr<MNLinkCodeBase> MakeList(LinkListHost& host, EntryPageSection section)
{
    switch (section) {
    case EntryPageSection::PhoneCalls:
        return std::make_unique<MNPhonelogLinkCode>(host);
    case EntryPageSection::Meetings:
        return std::make_unique<MNSchedLinkCode>(host);
    case EntryPageSection::Tasks:
        return std::make_unique<MNToDoLinkCode>(host);
    default:
        return std::make_unique<MNLinkCode>(host);
    }
}

} // namespace

LinksPage::LinksPage(MNEntryModify& editor, EntryPageSection section) : EditorPart(editor)
{
    // Made in the body, because the list's constructor already calls LinkDialogWindow, which needs
    // the EditorPart base in place.
    mList = MakeList(*this, section);
    editor.EnableControl(links_page::New, editor.MayModify());
}

const MNEntry& LinksPage::LinkSource()
{
    // Brings what is typed into the working entry first; otherwise a new call would get the old
    // name.
    mEditor.ReadBack();
    return mEditor.Entry();
}

void LinksPage::ModifyLinkedEntry(EntryId id)
{
    MNEntryModify::ModifyEntry(id);
}

void LinksPage::AddLinkedEntry(EntryType type)
{
    MNEntryModify::AddEntry(type, &mEditor);
}

void LinksPage::AddLinkedCall(const QString& party, const QString& number)
{
    MNAddPhoneLog::Open({.party = party, .number = number, .parentEditor = &mEditor});
}
