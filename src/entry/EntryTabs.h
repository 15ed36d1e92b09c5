// The pages of the entry editor, and which of them an entry type has on its tabs.
#pragma once

#include "res/Ids.h"
#include "rvdb/EntryTypes.h"
#include "ui/tabs/TabStrip.h"

#include <QString>

#include <vector>

class MNUserRecord;

enum class EntryPageSection {
    Notes = 0,
    CustomFields = 1,
    LinkedEntries = 2,
    Conflicts = 3,
    WorkAddress = 4,
    HomeAddress = 5,
    PhoneNumbers = 6,
    Meetings = 7,
    Tasks = 8,
    PhoneCalls = 10,
    Attachments = 11,
    EmailAddresses = 12,
};

/// What MNDlgTabsControl::Initialize takes.
struct EntryTabRecords
{
    std::vector<TabRecord> tabs;
    int rows = 1;
    int columns = 1;
};

EntryTabRecords GetEntryTabRecords(EntryType type);

/// A tab that the type does not have stands for its first, and the other way round.
EntryPageSection SectionFromTab(EntryType type, int tab);
int TabFromSection(EntryType type, EntryPageSection section);

/// Empty for a section that is on no tab.
QString GetSectionCaption(EntryPageSection section);
/// Notes for anything but the exact caption of a tab.
EntryPageSection SectionFromTabCaption(const QString& caption);

DlgId TemplateOfSection(EntryType type, EntryPageSection section);
/// The control that takes the focus when the user picks the section's tab.
int FirstControlOfSection(EntryPageSection section);

/// The page on which the user's address editors open.
EntryPageSection ReadDefaultAddressSection(const MNUserRecord& user);
void WriteDefaultAddressSection(const MNUserRecord& user, EntryPageSection section);
