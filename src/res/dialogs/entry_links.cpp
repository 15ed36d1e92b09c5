/*
 * Lays out the pages that list what an entry is linked to, and the dialog shown while a link is
 * being made. The list pages all come from LinkListPage and share the ids of links_page, so code
 * can handle their buttons alike and tell the pages apart by dialog id.
 */
#include "res/DialogTemplate.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/EntryLinks.h"

namespace {

using namespace tpl;

// Names the choice at each call, where a bare true or false would not explain itself.
enum class FinishButton { Absent, Present };

DialogTemplate LinkListPage(DlgId id, const char* listName, const char* newCaption, FinishButton finish)
{
    using namespace links_page;
    Column buttons{Button{New, newCaption}, Button{Modify, "Modify..."}, Button{Delete, "Delete"}};
    // Finish has to be added at this point to stand between Delete and Break Link. The phone calls
    // page leaves it out.
    if (finish == FinishButton::Present)
        buttons.children.push_back(Button{Finish, "Finish"});
    buttons.children.push_back(Button{BreakLink, "Break Link"});
    buttons.children.push_back(Stretch{});
    // No caption stands above the list, so its name comes from Named.
    return {id, {}, Row{ListBox{List, Named{listName}, Grows, GrowsDown, Width::Chars(40), Height::Lines(6)}, buttons}};
}

DialogTemplate AddressLinksPage()
{
    return LinkListPage(Dlg::AddressLinksPage, "Linked entries", "New", FinishButton::Present);
}

DialogTemplate LinksPage()
{
    return LinkListPage(Dlg::LinksPage, "Linked entries", "New", FinishButton::Present);
}

DialogTemplate PhoneCallsPage()
{
    return LinkListPage(Dlg::PhoneCallsPage, "Phone calls", "New...", FinishButton::Absent);
}

DialogTemplate MeetingsPage()
{
    return LinkListPage(Dlg::MeetingsPage, "Meetings", "New Meeting", FinishButton::Present);
}

DialogTemplate TasksPage()
{
    return LinkListPage(Dlg::TasksPage, "Tasks", "New Task", FinishButton::Present);
}

DialogTemplate ConflictsPage()
{
    return {Dlg::ConflictsPage,
            {},
            Column{Text{"Conflicts"}, ListBox{conflicts_page::List, Grows, GrowsDown, Height::Lines(6)}}};
}

DialogTemplate LinkEntries()
{
    using namespace link_entries;
    // The dialog holds no list and no Ok button: it shows the source entry and offers only Cancel,
    // so the entry to link to is picked outside it.
    return {Dlg::LinkEntries, "Link Entries",
            Row{Column{Label{Prompt, "Select the entry that you wish to link to:"},
                       TextBox{SourceText, ReadOnly, NoTabStop, Width::Chars(48), Height::Lines(4)}},
                Column{CancelButton(), Stretch{}}}};
}

const DialogTable kDialogs{AddressLinksPage, LinksPage,     PhoneCallsPage, MeetingsPage,
                           TasksPage,        ConflictsPage, LinkEntries};

} // namespace
