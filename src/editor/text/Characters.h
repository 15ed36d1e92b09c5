// What the notes editor counts as one character, and the characters that mean something to it.
// A character is what the reader sees as one: a letter with its accents, or a whole emoji.
#pragma once

#include <QString>
#include <QStringView>

/// Invisible; the following rows of its paragraph start below it.
inline constexpr QChar kIndentMarker{char16_t{127}};
inline constexpr QChar kLineEnd{u'\n'};
inline constexpr QChar kTab{u'\t'};

constexpr bool IsBlank(QChar character)
{
    return character == u' ' || character == kTab;
}

/// The offset behind the character at `offset`; the end of the text stays where it is.
int NextCharacter(QStringView text, int offset);

/// The offset of the character before `offset`; 0 stays where it is.
int PreviousCharacter(QStringView text, int offset);

/// `offset` limited to the text, and moved back when it lies inside a character.
int CharacterStart(QStringView text, int offset);

/// The length of a text as the limits of a note count it, in which an accent that stands apart counts too.
int StoredLength(QStringView text);

/// The longest run of whole characters at the start of `text` whose `StoredLength` is at most `length`.
QStringView WholeCharacters(QStringView text, int length);

/// Makes CR LF a line end, and every other CR and every NUL a blank.
QString FoldLineEnds(QString text);
