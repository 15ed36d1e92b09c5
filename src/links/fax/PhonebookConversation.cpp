#include "links/fax/PhonebookConversation.h"

#include "links/OpenDatabase.h"
#include "links/fax/FaxRecord.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/Database.h"
#include "rvdb/system/PhoneRecords.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

#include <QRegularExpression>

#include <algorithm>

// clang-format off
enum class MNPhonebookConversation::PokeItem {
    StartSearch, Sort1, FirstName, FullName, Company, BillingCode, Notes, UserKey1,
    Address1, Address2, City, State, ZipCode, EndSearch, SetIndex, Seek,
};

enum class MNPhonebookConversation::RequestItem {
    Total, LAreaCode, LCountryCode, Index, Inc, FullName, Company, UserKey1,
    Phone1, Phone2, Phone3, Phone4, EntireRecord,
};

namespace {

const QStringList kPokeItems{
    "StartSearch", "Sort1", "FirstName", "FullName", "Company", "BillingCode", "Notes", "UserKey1",
    "Address1", "Address2", "City", "State", "ZipCode", "EndSearch", "SetIndex", "Seek",
};

const QStringList kRequestItems{
    "Total", "LAreaCode", "LCountryCode", "Index", "Inc", "FullName", "Company", "UserKey1",
    "Phone1", "Phone2", "Phone3", "Phone4", "EntireRecord",
};
// clang-format on

constexpr int kMaxPokedText = 99;

bool Equals(const QString& text, const char* word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

bool Begins(const QString& text, const QString& prefix)
{
    return prefix.isEmpty() || text.startsWith(prefix, Qt::CaseInsensitive);
}

/// The addresses that sort under `prefix`. They include all whose last name, or company, begins with it, which spares
/// a search for these the reading of every other address.
MNEntrySet AddressesUnder(MNDatabase& database, IndexId order, const QString& prefix)
{
    const QString folded = RvosFoldText(QStringView(prefix).trimmed());
    if (folded.isEmpty())
        return database.EntriesOfType(EntryType::Address);
    MNAccessMgr everything(database);
    const MNKey end(0, folded.toUtf8() + '\xFF', kNoEntry); // a byte that no text holds
    return MNEntryCollector(order, everything).EntriesBetween(MNKey::FromText(prefix), end);
}

/// An address that cannot be read stays; a request for it answers no data.
void Narrow(MNDatabase& database, MNEntrySet& addresses, TextField field, const QString& prefix)
{
    static_cast<void>(RvdbNarrowByPrefix(database, addresses, field, prefix));
}

QStringList OwnAreaCode()
{
    const MNDatabase* database = FindOpenDatabase();
    if (!database)
        return {};
    MNUserPhone phone(database->User());
    static_cast<void>(phone.Transfer(TransferMode::Read));
    return {phone.areaCode};
}

} // namespace

MNPhonebookConversation::MNPhonebookConversation() : mCriterion(PokeItem::FullName)
{
    connect(&Workspace::Current().Events(), &WorkspaceEvents::DatabaseClosing, this, [this] {
        mResult.clear();
        mIndex = 0;
    });
}

bool MNPhonebookConversation::HandlePoke(const QString& item, const QString& data)
{
    const auto known = whichItem<PokeItem>(item, kPokeItems);
    return known && Poke(*known, RvosCopyField(data.endsWith("\r\n") ? data.chopped(2) : data, kMaxPokedText));
}

bool MNPhonebookConversation::Poke(PokeItem item, const QString& data)
{
    switch (item) {
    case PokeItem::StartSearch:
        return Equals(data, "P") && SortBy("FullName") && Poke(PokeItem::FullName, {});
    case PokeItem::Sort1:
        return SortBy(data);
    case PokeItem::EndSearch:
        if (!Equals(data, "P"))
            return false;
        Search();
        return true;
    case PokeItem::SetIndex:
        return SetIndex(data);
    case PokeItem::Seek:
        return Seek(data);
    default:
        mCriterion = item;
        mPrefix = data;
        return true;
    }
}

bool MNPhonebookConversation::SortBy(const QString& order)
{
    if (!Equals(order, "Company") && !Equals(order, "FullName"))
        return false;
    mOrder = Equals(order, "Company") ? IndexId::Company : IndexId::Name;
    return true;
}

// What is not a number from 0 up is refused and changes nothing. 0 comes before the first address, which Inc then
// steps to; a number past the last, however long, stands for the last.
bool MNPhonebookConversation::SetIndex(const QString& text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(R"(\s*\+?(\d+)\s*)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    bool fits = false;
    const int wanted = match.capturedView(1).toInt(&fits);
    mIndex = fits ? std::min(wanted, Total()) : Total();
    return fits && wanted <= Total();
}

void MNPhonebookConversation::Search()
{
    mResult.clear();
    mIndex = 1;
    MNDatabase* database = FindOpenDatabase();
    if (!database)
        return;

    MNAccessMgr found(*database);
    if (!mPrefix.isEmpty())
        found.SetEntries(MatchingAddresses(*database));
    mResult = MNEntryCollector(mOrder, found).ListedEntries();
}

MNEntrySet MNPhonebookConversation::MatchingAddresses(MNDatabase& database) const
{
    const TextField field = FieldOf(mCriterion);
    if (!field)
        return {};
    const bool isIndexed = mCriterion == PokeItem::FullName || mCriterion == PokeItem::Company;
    const IndexId index = mCriterion == PokeItem::Company ? IndexId::Company : IndexId::Name;
    MNEntrySet addresses = AddressesUnder(database, index, isIndexed ? mPrefix : QString());
    Narrow(database, addresses, field, mPrefix);
    return addresses;
}

TextField MNPhonebookConversation::FieldOf(PokeItem criterion)
{
    switch (criterion) {
    case PokeItem::FirstName:
        return [](const EntryRecord& entry) -> auto& { return entry.address.first; };
    case PokeItem::FullName:
        return [](const EntryRecord& entry) -> auto& { return entry.address.last; };
    case PokeItem::Company:
        return [](const EntryRecord& entry) -> auto& { return entry.address.company; };
    case PokeItem::Notes:
        return [](const EntryRecord& entry) -> auto& { return entry.notes.text; };
    case PokeItem::Address1:
        return [](const EntryRecord& entry) -> auto& { return entry.address.work.lines[0]; };
    case PokeItem::Address2:
        return [](const EntryRecord& entry) -> auto& { return entry.address.work.lines[1]; };
    case PokeItem::City:
        return [](const EntryRecord& entry) -> auto& { return entry.address.work.city; };
    case PokeItem::State:
        return [](const EntryRecord& entry) -> auto& { return entry.address.work.state; };
    case PokeItem::ZipCode:
        return [](const EntryRecord& entry) -> auto& { return entry.address.work.zip; };
    default:
        return nullptr;
    }
}

bool MNPhonebookConversation::Seek(const QString& text)
{
    MNDatabase* database = FindOpenDatabase();
    if (!database)
        return false;
    const QString last = text.section(u'\t', 0, 0);
    const QString first = text.section(u'\t', 1, 1);
    const QString company = text.section(u'\t', 2);
    MNEntrySet candidates = AddressesUnder(*database, IndexId::Name, last);
    candidates.Intersect(AddressesUnder(*database, IndexId::Company, company));
    Narrow(*database, candidates, FieldOf(PokeItem::FirstName), first);

    for (int place = 0; place < Total(); ++place) {
        const auto entry = candidates.Contains(mResult[place]) ? ReadViewableEntry(mResult[place]) : std::nullopt;
        if (entry && Begins(entry->address.last, last) && Begins(entry->address.first, first) &&
            Begins(entry->address.company, company)) {
            mIndex = place + 1;
            return true;
        }
    }
    return false;
}

QStringList MNPhonebookConversation::HandleRequest(const QString& item)
{
    const auto known = whichItem<RequestItem>(item, kRequestItems);
    if (!known)
        return {};
    switch (*known) {
    case RequestItem::Total:
        return {QString::number(Total())};
    case RequestItem::Inc:
        if (mIndex < Total())
            ++mIndex;
        [[fallthrough]];
    case RequestItem::Index:
        return {QString::number(mIndex)};
    case RequestItem::LAreaCode:
        return OwnAreaCode();
    case RequestItem::LCountryCode:
        return {"1"};
    case RequestItem::UserKey1:
        return {""};
    default:
        return RequestField(*known);
    }
}

QStringList MNPhonebookConversation::RequestField(RequestItem item) const
{
    const auto entry = mIndex >= 1 && mIndex <= Total() ? ReadViewableEntry(mResult[mIndex - 1]) : std::nullopt;
    if (!entry)
        return {};
    switch (item) {
    case RequestItem::FullName:
        return {FaxFullName(entry->address)};
    case RequestItem::Company:
        return {FaxCompany(entry->address)};
    case RequestItem::Phone1:
        return {FaxPhoneText(entry->address, FaxPhone::Fax)};
    case RequestItem::Phone2:
        return {FaxPhoneText(entry->address, FaxPhone::Office)};
    case RequestItem::Phone3:
        return {FaxPhoneText(entry->address, FaxPhone::Home)};
    case RequestItem::Phone4:
        return {FaxPhoneText(entry->address, FaxPhone::Car)};
    default:
        return FaxEntireRecord(*entry);
    }
}
