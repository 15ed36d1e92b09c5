/*
 * Finds the addresses that match a caller's number and shows them as list rows of number, tab and
 * name. FindCallers does the lookup, FillCallerList turns its result into rows that store the
 * entry id, and SelectedCaller reads that id from the selected row.
 */
#include "links/callerid/CallerList.h"

#include "links/OpenDatabase.h"
#include "res/Strings.h"
#include "res/ids/Links.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/format/NameFormat.h"
#include "ui/lists/TabStops.h"

#include <QListWidget>

namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr int kNameColumn = 100; ///< dialog units

void AddRow(QListWidget& list, const QString& text, EntryId entry)
{
    (new QListWidgetItem(text, &list))->setData(kEntryRole, entry);
}

} // namespace

std::vector<Caller> FindCallers(MNDatabase& database, const QString& number)
{
    PhoneRow phone;
    RvdbParsePhoneNumber(phone, database.User(), number);
    std::vector<PhoneMatch> matches = RvdbFindPhoneNumber(database, phone, PhoneMatching::Exact);
    // The near search runs only if the exact one matched nothing. Entries that cannot be read or
    // viewed are dropped later, so they still count as matches here.
    if (matches.empty())
        matches = RvdbFindPhoneNumber(database, phone, PhoneMatching::Near);

    std::vector<Caller> callers;
    MNEntry entry(database);
    for (const PhoneMatch& match : matches) {
        if (entry.Read(match.entry, ReadParts::Summary) == Status::Ok && entry.CanView())
            callers.push_back({match.entry, RvdbFormatPhoneNumber(match.phone),
                               RvdbFormatPersonName(entry.Record().address, NameOrder::LastNameFirst)});
    }
    return callers;
}

int FillCallerList(QListWidget& list, const QString& number, DoNotLinkRow firstRow)
{
    list.clear();
    // The list may be filled many times. A view does not delete the delegate it had, so a new one
    // for each search would pile up until the list is destroyed.
    if (!dynamic_cast<TabStopDelegate*>(list.itemDelegate()))
        list.setItemDelegate(new TabStopDelegate(&list, kNameColumn));
    MNDatabase* database = FindOpenDatabase();
    const std::vector<Caller> callers = database ? FindCallers(*database, number) : std::vector<Caller>();
    // This row is not part of the answer: two callers with DoNotLinkRow::Yes make three rows but
    // return 2. Without callers the list stays empty.
    if (firstRow == DoNotLinkRow::Yes && !callers.empty())
        AddRow(list, LoadString(Str::DoNotLink), kNoEntry);
    for (const Caller& caller : callers)
        AddRow(list, caller.number + u'\t' + caller.name, caller.entry);
    return static_cast<int>(callers.size());
}

EntryId SelectedCaller(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? kNoEntry : selected.front()->data(kEntryRole).toInt();
}
