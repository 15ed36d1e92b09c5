// Reads a "Dos Version 2.1" file (.dat): records of a fixed size with one address, two phone numbers, three lines of
// notes and a birth date.
#pragma once

#include "admin/translate/readers/SourceReader.h"

class Dos21Reader : public SourceReader
{
public:
    Dos21Reader(QByteArray file, SourceDefaults defaults);

    QStringList KeyLabels() const override;
    std::int64_t Total() const override;

private:
    bool HasRecord(std::int64_t index) const override { return index < Total(); }
    bool ReadRecord(std::int64_t index, SourceRecord& record) override;

    QByteArray mFile;
};

struct CityAndState
{
    QString city;
    QString state;

    bool operator==(const CityAndState&) const = default;
};

/// The last word is the state, even when it is the only one.
CityAndState SplitCityState(const QString& text);
