/*
 * Decodes by table: iconv fills 256 UTF-16 units for each code page on the first call, and from
 * then on each byte is a plain lookup.
 */
#include "rvos/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr unsigned kFirstNonAscii = 0x80;

using CharacterTable = std::array<char16_t, 256>;

char16_t Convert(iconv_t converter, char byte)
{
    // Stays as the result when iconv rejects the byte and writes nothing.
    char16_t character = QChar::ReplacementCharacter;
    char* in = &byte;
    char* out = reinterpret_cast<char*>(&character);
    std::size_t inLeft = sizeof byte;
    std::size_t outLeft = sizeof character;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    return character;
}

CharacterTable MakeTable(const char* codePage)
{
    CharacterTable table;
    table.fill(QChar::ReplacementCharacter);
    for (unsigned byte = 0; byte < kFirstNonAscii; ++byte)
        table[byte] = static_cast<char16_t>(byte);

    // Naming the byte order gives units in the machine's own order and keeps iconv from writing a
    // byte order mark first.
    iconv_t converter = iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", codePage);
    // Without a converter, ASCII still decodes and the upper half stays U+FFFD.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return table;
    for (unsigned byte = kFirstNonAscii; byte < table.size(); ++byte)
        table[byte] = Convert(converter, static_cast<char>(byte));
    iconv_close(converter);
    return table;
}

} // namespace

QString RvosDecodeText(QByteArrayView bytes, CodePage codePage)
{
    static const CharacterTable windows = MakeTable("CP1252");
    static const CharacterTable dos = MakeTable("CP437");
    const CharacterTable& table = codePage == CodePage::Dos437 ? dos : windows;

    QString text(bytes.size(), Qt::Uninitialized);
    // Where char is signed, byte 0xE9 would be a negative index without the cast.
    std::ranges::transform(bytes, text.begin(), [&](char byte) { return QChar(table[static_cast<uchar>(byte)]); });
    return text;
}
