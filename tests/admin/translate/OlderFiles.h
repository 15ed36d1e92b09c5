// Makes older address files for the tests, by the layouts in docs/file-formats.md.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <initializer_list>

/// A record of a fixed size, filled in by offset.
struct Bytes : QByteArray
{
    // The filler also lands in the length bytes of fields a test leaves unset.
    explicit Bytes(qsizetype size, char filler = 0) : QByteArray(size, filler) {}

    // Overwrites as many bytes as it is given, so the record keeps its size and later offsets hold
    // as long as the bytes end inside it.
    Bytes& Raw(qsizetype at, const QByteArray& bytes)
    {
        replace(at, bytes.size(), bytes);
        return *this;
    }
    // The cast keeps the low eight bits, so a caller can pass a whole word and shift it for the
    // other half.
    Bytes& Byte(qsizetype at, qsizetype value) { return Raw(at, QByteArray(1, static_cast<char>(value))); }
    Bytes& Text(qsizetype at, const QByteArray& text) { return Byte(at, text.size()).Raw(at + 1, text); }
    // Stores 16-bit words low byte first: 1993, or 0x07C9, becomes C9 07.
    Bytes& Words(qsizetype at, std::initializer_list<int> words)
    {
        for (const int word : words) {
            Byte(at, word).Byte(at + 1, word >> 8);
            at += 2;
        }
        return *this;
    }
};

inline QByteArray WindowsHeader(int records)
{
    Bytes header(512);
    // The record count goes high byte first, the reverse of Words().
    header.Raw(0, QByteArray::fromHex("3004000A0200")).Byte(6, records >> 8).Byte(7, records);
    return header.Text(408, "Hobby").Text(420, "Club").Text(432, "Joined").Text(444, "Pet");
}

inline QByteArray WindowsRecord(const QByteArrayList& fields)
{
    // The fields "", "Ada" become "\tAda\t*\r"; the tab before the star closes the last field.
    return fields.join('\t') + "\t*\r";
}

inline QByteArray PhoneBookRecord(int type, const QByteArray& text)
{
    return Bytes(64).Byte(0, type).Text(1, text);
}

inline Bytes Dos31Record(const QByteArray& last)
{
    return Bytes(614, '_').Text(10, last);
}

/// `key` is five digits of the note's number and two of the line's place in it.
struct NoteIndexEntry
{
    const char* key;
    int line;
};

inline QByteArray NoteIndex(std::initializer_list<std::initializer_list<NoteIndexEntry>> blocks)
{
    QByteArray file = Bytes(16).Words(12, {16});
    for (const auto& entries : blocks) {
        // Entries of 16 bytes start at offset 5, so a block of 645 bytes has room for 40.
        Bytes block(645);
        block.Byte(0, std::ssize(entries));
        for (qsizetype at = 5; const NoteIndexEntry& entry : entries) {
            block.Words(at, {entry.line}).Raw(at + 9, entry.key);
            at += 16;
        }
        file += block;
    }
    return file;
}

inline QByteArray NoteLines(const QByteArrayList& lines)
{
    QByteArray file;
    // With the text at offset 14, a line of 49 bytes holds up to 35 characters.
    for (const QByteArray& line : lines)
        file += Bytes(49, '_').Raw(14, line);
    return file;
}

inline QByteArray DialCodeTable(char code, const QByteArray& text)
{
    // The table opens with an empty record, and the code follows in the second one.
    return Bytes(27) + Bytes(27).Byte(5, code).Text(6, text);
}

inline QByteArray CategoryTable(const QByteArrayList& codes)
{
    QByteArray file = Bytes(43);
    for (const QByteArray& code : codes)
        file += Bytes(43).Raw(5, code).Text(7, "About " + code.trimmed());
    return file;
}
