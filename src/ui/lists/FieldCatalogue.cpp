/*
 * Translates between field kinds and their display names in both directions. RawName builds a name
 * from the phone labels, the custom names or the fixed table, and GetFieldName strips it of
 * ampersands. GetFieldNum goes the other way by comparing the names of candidate kinds, so
 * whatever RawName produces is also what can be found again. NamesOf and OrderOf apply the two
 * directions to whole orders.
 */
#include "ui/lists/FieldCatalogue.h"

#include "res/Strings.h"
#include "res/ids/Common.h"
#include "res/ids/Fields.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Kinds whose name depends on neither the labels nor the database. A kind that is missing here and
// has no branch in RawName ends up with an empty name, and so disappears from lists and stored
// orders.
constexpr std::pair<FieldKind, StrId> kFixedNames[] = {
    {FieldKind::Type, Str::FieldType},
    {FieldKind::Date, Str::FieldDate},
    {FieldKind::AlarmTime, Str::FieldAlarmTime},
    {FieldKind::AdvanceNotice, Str::FieldAdvanceNotice},
    {FieldKind::BeginTime, Str::FieldBeginTime},
    {FieldKind::EndTime, Str::FieldEndTime},
    {FieldKind::DateFinished, Str::FieldDateFinished},
    {FieldKind::Priority, Str::FieldPriority},
    {FieldKind::ElapsedTime, Str::FieldElapsedTime},
    {FieldKind::StartDate, Str::FieldStartDate},
    {FieldKind::StartTime, Str::FieldStartTime},
    {FieldKind::LastName, Str::FieldLastName},
    {FieldKind::FirstName, Str::FieldFirstName},
    {FieldKind::Initial, Str::FieldInitial},
    {FieldKind::MrMrs, Str::FieldMrMrs},
    {FieldKind::NickName, Str::FieldNickName},
    {FieldKind::Title, Str::FieldTitle},
    {FieldKind::Organization, Str::FieldOrganization},
    {FieldKind::WorkAddress1, Str::FieldWorkAddress1},
    {FieldKind::WorkAddress2, Str::FieldWorkAddress2},
    {FieldKind::WorkAddress3, Str::FieldWorkAddress3},
    {FieldKind::WorkCity, Str::FieldWorkCity},
    {FieldKind::WorkState, Str::FieldWorkState},
    {FieldKind::WorkZip, Str::FieldWorkZip},
    {FieldKind::WorkCountry, Str::FieldWorkCountry},
    {FieldKind::HomeAddress1, Str::FieldHomeAddress1},
    {FieldKind::HomeAddress2, Str::FieldHomeAddress2},
    {FieldKind::HomeAddress3, Str::FieldHomeAddress3},
    {FieldKind::HomeCity, Str::FieldHomeCity},
    {FieldKind::HomeState, Str::FieldHomeState},
    {FieldKind::HomeZip, Str::FieldHomeZip},
    {FieldKind::HomeCountry, Str::FieldHomeCountry},
    {FieldKind::EMailAddress, Str::FieldEMailAddress},
    {FieldKind::FromTo, Str::FieldFromTo},
    {FieldKind::NameCompany, Str::FieldNameCompany},
    {FieldKind::WorkAddress, Str::FieldWorkAddress},
    {FieldKind::HomeAddress, Str::FieldHomeAddress},
    {FieldKind::Phone, Str::FieldPhone},
    {FieldKind::Amount, Str::FieldAmount},
    {FieldKind::Status, Str::FieldStatus},
    {FieldKind::Submitted, Str::FieldSubmitted},
    {FieldKind::Subject, Str::FieldSubject},
    {FieldKind::Location, Str::FieldLocation},
    {FieldKind::With, Str::FieldWith},
    {FieldKind::Purpose, Str::FieldPurpose},
    {FieldKind::Mileage, Str::FieldMileage},
    {FieldKind::MileageRate, Str::FieldMileageRate},
    {FieldKind::From, Str::FieldFrom},
    {FieldKind::Addressee, Str::FieldAddressee},
    {FieldKind::Assignee, Str::FieldAssignee},
    {FieldKind::Category, Str::FieldCategory},
    {FieldKind::Text, Str::FieldText},
    {FieldKind::CustomField, Str::FieldCustomField},
};

constexpr int kFaxRow = 1;        // its label stands alone
constexpr int kFirstOtherRow = 4; // from here on the rows are numbered, for their labels are alike

// Stands in for a name where an entry has no type of call or expense. No stored name matches it.
constexpr auto kNoTypeName = "\x1F\x1F\x1F\x1F";

QString FixedName(FieldKind kind)
{
    // The search is linear and compares the first member of each pair; running off the end means
    // that the kind has no fixed name.
    const auto* found = std::ranges::find(kFixedNames, kind, &std::pair<FieldKind, StrId>::first);
    return found != std::end(kFixedNames) ? LoadString(found->second) : QString();
}

QString TypeName(EntryType type)
{
    if (type == EntryType::PhoneCall)
        return LoadString(Str::FieldCallType);
    return type == EntryType::Expense ? LoadString(Str::FieldExpenseType) : kNoTypeName;
}

// The index counts from 0 and the displayed number from 1, so index 0 is shown as 1.
QString Numbered(const QString& name, int index)
{
    return FormatString(Str::FieldNumbered, name, index + 1);
}

// Rows 0 to 3 keep their name as it is. Row 4 gets the number 1 and row 6 the number 3.
QString PhoneRowName(const QString& name, int row)
{
    return row >= kFirstOtherRow ? Numbered(name, row - kFirstOtherRow) : name;
}

// Expands the ranges one after the other. The order of the ranges is kept and repeated kinds are
// not removed, so the caller's list decides the order of the result.
FieldOrder KindsIn(std::initializer_list<FieldRange> ranges)
{
    FieldOrder kinds;
    for (const FieldRange& range : ranges) {
        for (int index = 0; index < range.Count(); ++index)
            kinds.push_back(range.At(index));
    }
    return kinds;
}

// Both ends belong to a range, so equal ends give exactly one kind.
constexpr FieldRange Only(FieldKind kind)
{
    return {kind, kind};
}

} // namespace

// The phone labels are fetched once, here, while a custom name is asked for at each lookup. The
// function keeps a reference to the database, and copies of the catalogue share that dependence.
FieldCatalogue::FieldCatalogue(MNDatabase& database)
    : FieldCatalogue(database.System().DefaultPhoneLabels(),
                     [&database](EntryType type, int index) { return database.CustomFields().GetName(type, index); })
{
}

FieldCatalogue::FieldCatalogue(PhoneLabels phoneLabels, CustomNames customNames)
    : mPhoneLabels(std::move(phoneLabels)), mCustomNames(std::move(customNames))
{
}

// The order matters beyond display: where several kinds share a name, GetFieldNum tries them in
// this order.
FieldOrder FieldCatalogue::OfferedFields(EntryType type)
{
    using enum FieldKind;
    if (type == EntryType::Address) {
        return KindsIn({{Type, AlarmTime},
                        {LastName, HomeCountry},
                        kEMailFields,
                        kPhoneFields,
                        {Category, Text},
                        kCustomFieldKinds,
                        kExtensionFields});
    }
    if (type == EntryType::PhoneCall) {
        return KindsIn({{Type, Date},
                        Only(BeginTime),
                        Only(ElapsedTime),
                        Only(NameCompany),
                        Only(Phone),
                        Only(Status),
                        Only(CallOrExpenseType),
                        {Category, Text},
                        kCustomFieldKinds});
    }
    // Other types offer nothing, so GetFieldNum goes straight on to the list of all kinds for
    // them.
    return {};
}

QString FieldCatalogue::GetFieldName(EntryType type, FieldKind kind) const
{
    // An ampersand marks a shortcut key in a label and must not reach lists or stored names. Every
    // one is removed, so "&Home" becomes "Home" and a doubled one vanishes too.
    return RawName(type, kind).remove('&');
}

// The kinds with a computed name are tried first, group by group; what belongs to no group falls
// through to the fixed table.
QString FieldCatalogue::RawName(EntryType type, FieldKind kind) const
{
    if (kind == FieldKind::CallOrExpenseType)
        return TypeName(type);
    if (const auto index = kEMailFields.IndexOf(kind))
        return Numbered(LoadString(Str::FieldEMailAddress), *index);
    if (const auto row = kPhoneFields.IndexOf(kind)) {
        const QString& label = mPhoneLabels[*row];
        // The fax label is used as it stands, while the other labels are put into a pattern, and
        // from row 4 on a number is added to tell the rows apart.
        return *row == kFaxRow ? label : PhoneRowName(FormatString(Str::FieldLabelledPhone, label), *row);
    }
    // Extensions run parallel to the phone rows: the same row number picks the label. The fax row
    // has no exception here.
    if (const auto row = kExtensionFields.IndexOf(kind))
        return PhoneRowName(FormatString(Str::FieldLabelledExtension, mPhoneLabels[*row]), *row);
    if (const auto index = kCustomFieldKinds.IndexOf(kind)) {
        const QString name = mCustomNames(type, *index);
        // A custom field still marked as unused is shown under a general name with its number, so
        // index 2 gets the number 3. The comparison is with the loaded string, so the stored
        // marker has to match it exactly.
        return name == LoadString(Str::ValueUnused) ? Numbered(LoadString(Str::FieldCustomField), *index) : name;
    }
    return FixedName(kind);
}

std::optional<FieldKind> FieldCatalogue::GetFieldNum(EntryType type, const QString& name, const FieldOrder& taken) const
{
    // An empty name would otherwise match the kinds that have no name.
    if (name.isEmpty())
        return std::nullopt;

    // The offered kinds come first and all kinds second. The second list is consulted only when no
    // offered kind bears the name, not when those that do are all taken.
    for (FieldOrder kinds : {OfferedFields(type), KindsIn({kAllFields})}) {
        std::erase_if(kinds,
                      [&](FieldKind kind) { return GetFieldName(type, kind).compare(name, Qt::CaseInsensitive) != 0; });
        if (kinds.empty())
            continue;
        const auto free =
            std::ranges::find_if(kinds, [&](FieldKind kind) { return std::ranges::count(taken, kind) == 0; });
        // If two custom fields are both called "Region", the first request gives the first and,
        // with that one taken, the next gives the second. A third request finds none free and gets
        // the first again.
        return free != kinds.end() ? *free : kinds.front();
    }
    return std::nullopt;
}

QStringList FieldCatalogue::NamesOf(EntryType type, const FieldOrder& order) const
{
    QStringList names;
    for (const FieldKind kind : order) {
        // Kinds without a name are left out, so the result can be shorter than the order and
        // positions in the two need not agree.
        if (const QString name = GetFieldName(type, kind); !name.isEmpty())
            names.append(name);
    }
    return names;
}

FieldOrder FieldCatalogue::OrderOf(EntryType type, const QStringList& names) const
{
    FieldOrder order;
    for (const QString& name : names) {
        // The order built so far is passed as the taken kinds, so that a name occurring twice is
        // spread over two fields instead of giving the first one twice.
        if (const auto kind = GetFieldNum(type, name, order))
            order.push_back(*kind);
    }
    return order;
}
