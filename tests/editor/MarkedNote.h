// A note whose characters are all 10 units wide, written and read as marked text:
// | is the caret, ^ the other end of a selection, and > an indent marker.
#pragma once

#include "editor/text/Characters.h"
#include "editor/text/NoteDocument.h"

#include <QStringList>

inline constexpr int kCharacterWidth = 10;

/// Rows of `columns` characters, with a tab stop at every fourth.
inline LineBreaker FixedPitch(int columns)
{
    LineBreaker breaker([](QStringView) { return kCharacterWidth; });
    breaker.SetWidths(4 * kCharacterWidth, columns * kCharacterWidth + 1);
    return breaker;
}

class MarkedNote : public NoteDocument
{
public:
    explicit MarkedNote(QString marked, int columns = 10, int maxCharacters = 1000) : NoteDocument(FixedPitch(columns))
    {
        marked.replace(u'>', kIndentMarker);
        const int caret = int(QString(marked).remove(u'^').indexOf(u'|'));
        const int anchor = int(QString(marked).remove(u'|').indexOf(u'^'));
        static_cast<void>(LoadText(marked.remove(u'^').remove(u'|'), maxCharacters));
        Cursor().SetVisibleRows(3);
        Cursor().Place(caret);
        Cursor().Select(anchor < 0 ? caret : anchor, caret);
    }

    QString Marked() const
    {
        const TextRange selection = Cursor().Selection();
        const bool caretIsFirst = Cursor().Offset() == selection.start;
        QString marked = Text().Text();
        if (!selection.IsEmpty())
            marked.insert(selection.end, caretIsFirst ? u'^' : u'|');
        return marked.insert(selection.start, caretIsFirst ? u'|' : u'^').replace(kIndentMarker, u'>');
    }

    /// The rows joined by /, each after one dot for every column of its indent.
    QString Rows() const
    {
        QStringList rows;
        for (int row = 0; row < Text().RowCount(); ++row)
            rows += QString(int(Text().Row(row).indent) / kCharacterWidth, u'.') +
                    Text().Slice(Text().Content(row)).toString();
        return rows.join(u'/').replace(kIndentMarker, u'>');
    }
};
