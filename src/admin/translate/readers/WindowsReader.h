// Reads a "Windows Version" file (.dyn): a header with the fields' labels, then records of fields that end in a TAB.
#pragma once

#include "admin/translate/readers/SourceBytes.h"
#include "admin/translate/readers/SourceReader.h"

#include <array>

class WindowsReader : public SourceReader
{
public:
    WindowsReader(QByteArray file, SourceDefaults defaults);

    bool IsValid() const override;
    QStringList KeyLabels() const override;
    std::int64_t Total() const override;

private:
    bool HasRecord(std::int64_t index) const override;
    bool ReadRecord(std::int64_t index, SourceRecord& record) override;

    SourceBytes Bytes() const { return SourceBytes(mFile, CodePage::Windows1252); }
    /// Nothing when the file ends inside the record.
    std::optional<QStringList> ReadFields();
    void SetPhones(EntryRecord& entry, const QStringList& fields) const;

    QByteArray mFile;
    qsizetype mPosition;
};

/// Breaks a street that is too long for one line: after a comma, else after a blank, else where the line is full.
std::array<QString, 2> SplitStreet(const QString& street);

/// From YYYY/MM/DD to MM/DD/YY. Any other text stays as it is.
QString ReformatKeyDate(const QString& date);
