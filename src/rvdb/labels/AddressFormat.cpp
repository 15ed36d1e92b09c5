/*
 * Holds what an address format calls its fields and where it puts them on a grid of 7 lines by 5
 * positions. The factory names come from one resource text split at '|'. The value of
 * eAddressFieldID is the index into both those names and mLabels, so the enum and the text must
 * keep the same order.
 */
#include "rvdb/labels/AddressFormat.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/EntryRecord.h"
#include "rvos/Text.h"

#include <QStringList>

namespace {

bool IsInGrid(int line, int position)
{
    return line >= 0 && line < RVAddressFormat::kLines && position >= 0 && position < RVAddressFormat::kPositions;
}

QStringList FactoryNames()
{
    return LoadString(Str::AddressFieldNames).split(u'|');
}

} // namespace

QString RvdbAddressFieldName(eAddressFieldID field)
{
    return FactoryNames().value(static_cast<int>(field));
}

std::optional<eAddressFieldID> RvdbAddressFieldFromName(QString name)
{
    while (name.endsWith(u'*'))
        name.chop(1);
    const qsizetype index = FactoryNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<eAddressFieldID>(index));
}

// The name is set directly, since SetName does nothing for the built-in format.
RVAddressFormat::RVAddressFormat(int id, const QString& name) : mId(id), mName(RvosCopyField(name, kMaxName))
{
    using enum eAddressFieldID;
    mLayout = {{{Salutation, First, Initial, Last}, {Title}, {Company}, {Street}, {City, Comma, State, Zip}}};
    for (const eAddressFieldID field : kAddressFields)
        SetFieldLabel(field, RvdbAddressFieldName(field));
}

bool RVAddressFormat::IsBuiltIn() const
{
    return mId == AddressFields::kBuiltInFormat;
}

void RVAddressFormat::SetName(const QString& name)
{
    if (!IsBuiltIn())
        mName = RvosCopyField(name, kMaxName);
}

void RVAddressFormat::SetFieldLabel(eAddressFieldID field, const QString& label)
{
    mLabels[static_cast<std::size_t>(field)] = RvosCopyField(label, kMaxLabel);
}

std::optional<eAddressFieldID> RVAddressFormat::GetLayoutCell(int line, int position) const
{
    return IsInGrid(line, position) ? mLayout[line][position] : std::nullopt;
}

void RVAddressFormat::SetLayoutCell(int line, int position, std::optional<eAddressFieldID> field)
{
    if (IsInGrid(line, position))
        mLayout[line][position] = field;
}
