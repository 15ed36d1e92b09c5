// The stored form of each type of field: a number, a text or a blob. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/store/Store.h"

#include <cstdint>
#include <type_traits>

// Takes in bool, which is stored as 0 or 1.
template <class Field>
concept NumberField = std::is_integral_v<Field> || std::is_enum_v<Field>;

std::int64_t ToStored(NumberField auto field)
{
    return static_cast<std::int64_t>(field);
}

inline std::int64_t ToStored(un_date_time field)
{
    return field.Bits();
}

// Returns the field itself, not a copy, so the result must not outlive it.
inline const QString& ToStored(const QString& field)
{
    return field;
}

inline QByteArray ToStored(const WhoCatSet& field)
{
    return field.IsEmpty() ? QByteArray() : field.ToBytes();
}

inline QByteArray ToStored(const RecurrenceRule& field)
{
    return field.ToBytes();
}

QString ToStored(const MNAttachmentList& field);

// Only the type of the argument counts; its value is ignored.
inline const char* SqlTypeOf(std::int64_t)
{
    return "INTEGER";
}

inline const char* SqlTypeOf(const QString&)
{
    return "TEXT";
}

inline const char* SqlTypeOf(const QByteArray&)
{
    return "BLOB";
}

template <NumberField Field>
void LoadField(const SqlQuery& row, int column, Field& field)
{
    // The cast to an enum checks nothing: a stored number without an enumerator passes through, so
    // callers that use it as an index must bound it first, as Find does.
    field = static_cast<Field>(row.Int(column));
}

inline void LoadField(const SqlQuery& row, int column, un_date_time& field)
{
    // Read as 64 bits, since a value with the top bit set, from 2147483648 on, does not fit a
    // signed 32-bit integer.
    field = un_date_time::FromBits(static_cast<std::uint32_t>(row.Int64(column)));
}

inline void LoadField(const SqlQuery& row, int column, QString& field)
{
    // Reuses the buffer of `field` where it can, which spares a scan an allocation for each row.
    row.ReadText(column, field);
}

inline void LoadField(const SqlQuery& row, int column, WhoCatSet& field)
{
    field = WhoCatSet::FromBytes(row.Blob(column));
}

inline void LoadField(const SqlQuery& row, int column, RecurrenceRule& field)
{
    field = RecurrenceRule::FromBytes(row.Blob(column));
}

void LoadField(const SqlQuery& row, int column, MNAttachmentList& field);
