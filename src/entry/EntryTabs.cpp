/*
 * Maps the sections of the entry editor to tabs, captions, dialog templates and first controls.
 * One table describes every section, and a list for each group of entry types says which of them
 * are on tabs and in what order; the functions combine the two. The page on which addresses open
 * is kept in the user's settings by its caption, so reading it back searches the table for that
 * text.
 */
#include "entry/EntryTabs.h"

#include "res/Strings.h"
#include "res/ids/Common.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/system/InitFile.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using enum EntryPageSection;

constexpr auto kSettingsSection = "Address Customization";
constexpr auto kDefaultTabKey = "DefaultTab";
constexpr int kTabsInRow = 4;

// What the editor needs to know of a section, whatever the entry type. A section that is on no tab
// has no caption.
struct Page
{
    EntryPageSection section;
    StrId caption;
    DlgId wide; ///< for the address editor
    DlgId narrow;
    int firstControl;
};

// The order of the rows has no bearing on the tabs, but each section needs a row, for PageOf
// dereferences its result without checking for the end.
constexpr std::array kPages{
    Page{Notes, Str::TabNotes, Dlg::AddressNotesPage, Dlg::NotesPage, entry_editor::Notes},
    Page{CustomFields, Str::TabCustomFields, Dlg::AddressCustomFieldsPage, Dlg::CustomFieldsPage,
         entry_editor::FirstCustomField},
    Page{LinkedEntries, Str::TabLinkedEntries, Dlg::AddressLinksPage, Dlg::LinksPage, entry_editor::LinkList},
    Page{Conflicts, Str::None, Dlg::ConflictsPage, Dlg::ConflictsPage, Ctl::None},
    Page{WorkAddress, Str::TabWorkAddress, Dlg::WorkAddressPage, Dlg::WorkAddressPage, entry_editor::FirstWorkField},
    Page{HomeAddress, Str::TabHomeAddress, Dlg::HomeAddressPage, Dlg::HomeAddressPage, entry_editor::FirstHomeField},
    Page{PhoneNumbers, Str::TabPhoneNumbers, Dlg::PhoneNumbersPage, Dlg::PhoneNumbersPage,
         entry_editor::FirstPhoneNumber},
    Page{Meetings, Str::None, Dlg::MeetingsPage, Dlg::MeetingsPage, entry_editor::LinkList},
    Page{Tasks, Str::None, Dlg::TasksPage, Dlg::TasksPage, entry_editor::LinkList},
    Page{PhoneCalls, Str::TabPhoneCalls, Dlg::PhoneCallsPage, Dlg::PhoneCallsPage, entry_editor::LinkList},
    Page{Attachments, Str::TabAttachments, Dlg::AttachmentsPage, Dlg::AttachmentsPage, entry_editor::AttachmentList},
    Page{EmailAddresses, Str::TabEmailAddresses, Dlg::EmailPage, Dlg::EmailPage, entry_editor::FirstEmailAddress},
};

const Page& PageOf(EntryPageSection section)
{
    return *std::ranges::find(kPages, section, &Page::section);
}

// The position in a list is the tab number. The arrays are static because the span only refers to
// them and outlives the call.
std::span<const EntryPageSection> SectionsOf(EntryType type)
{
    static constexpr std::array kOfAddress{WorkAddress,  HomeAddress, PhoneNumbers,   Notes,
                                           CustomFields, Attachments, EmailAddresses, PhoneCalls};
    static constexpr std::array kOfOthers{Notes, CustomFields, LinkedEntries};
    if (type == EntryType::Address)
        return kOfAddress;
    return kOfOthers;
}

} // namespace

EntryTabRecords GetEntryTabRecords(EntryType type)
{
    EntryTabRecords records;
    for (const EntryPageSection section : SectionsOf(type))
        records.tabs.push_back({GetSectionCaption(section)});
    const int count = static_cast<int>(records.tabs.size());
    records.columns = std::min(count, kTabsInRow);
    // Whole division suits the present lists: 8 tabs give 4 columns and 2 rows, 3 tabs give 3
    // columns and 1 row. A list longer than one row needs a multiple of kTabsInRow.
    records.rows = count / records.columns;
    return records;
}

EntryPageSection SectionFromTab(EntryType type, int tab)
{
    const auto sections = SectionsOf(type);
    return tab >= 0 && tab < std::ssize(sections) ? sections[tab] : sections.front();
}

// The same section can have different numbers or none: tab 2 is PhoneNumbers for an address and
// LinkedEntries for other types, and Meetings gives 0 for both.
int TabFromSection(EntryType type, EntryPageSection section)
{
    const auto sections = SectionsOf(type);
    const auto found = std::ranges::find(sections, section);
    return found == sections.end() ? 0 : static_cast<int>(found - sections.begin());
}

QString GetSectionCaption(EntryPageSection section)
{
    return LoadString(PageOf(section).caption);
}

EntryPageSection SectionFromTabCaption(const QString& caption)
{
    const auto found = std::ranges::find(kPages, caption, [](const Page& page) { return LoadString(page.caption); });
    // An empty caption is ruled out separately, for it would match the first section without one,
    // Conflicts.
    return caption.isEmpty() || found == kPages.end() ? Notes : found->section;
}

DlgId TemplateOfSection(EntryType type, EntryPageSection section)
{
    // Schedules and tasks use the wide templates as well as addresses. For many sections both
    // columns name the same template.
    const bool isWide = type == EntryType::Address || type == EntryType::Schedule || type == EntryType::Task;
    return isWide ? PageOf(section).wide : PageOf(section).narrow;
}

int FirstControlOfSection(EntryPageSection section)
{
    return PageOf(section).firstControl;
}

// With nothing stored the answer is the work address. A stored caption that no longer matches, say
// after its wording changed, leads to Notes instead.
EntryPageSection ReadDefaultAddressSection(const MNUserRecord& user)
{
    MNUserInitFile settings(user);
    settings.SelectSection(kSettingsSection);
    const std::optional<QString> caption = settings.ReadString(kDefaultTabKey);
    return caption ? SectionFromTabCaption(*caption) : WorkAddress;
}

void WriteDefaultAddressSection(const MNUserRecord& user, EntryPageSection section)
{
    MNUserInitFile settings(user);
    settings.CreateSection(kSettingsSection);
    settings.WriteString(kDefaultTabKey, GetSectionCaption(section));
}
