/*
 * Finds text in a note and replaces it, either all in one edit or match by match with a question.
 * Both go through Find, which passes over matches that cut a character. A match becomes the note's
 * selection with the caret at its start, and the next call sets out from that caret unless it
 * searches from the beginning.
 */
#include "editor/text/TextSearch.h"

#include "editor/text/Characters.h"

#include <algorithm>
#include <optional>

namespace {

enum class Towards { End, Start };

std::optional<TextRange> Find(QStringView text, QStringView wanted, int from, Towards towards, bool caseSensitive)
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The guard on `from` matters because Qt counts a negative position from the end of the text.
    // An empty search text would match everywhere, so it finds nothing.
    while (!wanted.isEmpty() && from >= 0) {
        const int start = int(towards == Towards::End ? text.indexOf(wanted, from, sensitivity)
                                                      : text.lastIndexOf(wanted, from, sensitivity));
        if (start < 0)
            break;
        const int end = start + int(wanted.size());
        if (CharacterStart(text, start) == start && CharacterStart(text, end) == end)
            return TextRange{start, end};
        // Moves on by one unit rather than past the rejected match, so an overlapping match is
        // still found.
        from = towards == Towards::End ? start + 1 : start - 1;
    }
    return std::nullopt;
}

std::optional<TextRange> NextToReplace(const NoteDocument& note, const SearchSettings& settings, int from)
{
    return Find(note.Text().Text(), settings.replaceWhat, from, Towards::End, settings.caseSensitive);
}

void SelectMatch(NoteDocument& note, TextRange match)
{
    note.Cursor().Select(match.end, match.start);
}

// One edit for all matches, so that the text is wrapped once however many there are.
ReplaceResult ReplaceAll(NoteDocument& note, const SearchSettings& settings, TextRange first)
{
    // The note stays unedited during the loop, so `done` holds old offsets and `last` new ones.
    // Replacing "a" by "xy" in "a-b-a" gathers "xy-b-xy" for {0, 5} and ends with `last` at {5,
    // 7}.
    QString replaced;
    TextRange done{first.start, first.start};
    TextRange last;
    int room = note.Room();
    bool fits = true;
    for (std::optional match = first; match && fits; match = NextToReplace(note, settings, done.end)) {
        replaced += note.Text().Slice({done.end, match->start});
        done.end = match->end;
        const int written = int(replaced.size());
        // Each match frees its own length before its replacement is charged. With room for 3 and
        // stored lengths of 4 and 6, the first match leaves 1 and the second has only 5, so it is
        // cut and ends the loop.
        room += StoredLength(settings.replaceWhat);
        const QStringView with = WholeCharacters(settings.replaceWith, room);
        room -= StoredLength(with);
        fits = with.size() == settings.replaceWith.size();
        replaced += with;
        last = {first.start + written, first.start + int(replaced.size())};
    }
    // The edit comes first in the condition, so what was gathered is written even if the last
    // replacement was cut.
    if (note.Replace(done, replaced) != LimitHit::None || !fits)
        return ReplaceResult::NoRoom;
    SelectMatch(note, last);
    return ReplaceResult::Done;
}

ReplaceResult ReplaceVerified(NoteDocument& note, const SearchSettings& settings, TextRange first,
                              const std::function<ReplaceAnswer()>& ask)
{
    TextRange last;
    for (std::optional match = first; match; match = NextToReplace(note, settings, last.end)) {
        SelectMatch(note, *match);
        const ReplaceAnswer answer = ask();
        // The note may have been loaded anew while the question was open.
        if (answer == ReplaceAnswer::Stop || note.Cursor().Selection() != *match)
            return ReplaceResult::Done;
        last = *match;
        if (answer == ReplaceAnswer::Replace) {
            if (note.Replace(*match, settings.replaceWith) != LimitHit::None)
                return ReplaceResult::NoRoom;
            // The search goes on behind the new text, so replacing "a" by "aa" does not find its
            // own result again.
            last.end = last.start + int(settings.replaceWith.size());
        }
    }
    SelectMatch(note, last);
    return ReplaceResult::Done;
}

} // namespace

bool SearchText(NoteDocument& note, const SearchSettings& settings, MatchAtCaret atCaret)
{
    const int caret = note.Cursor().Offset();
    const int step = atCaret == MatchAtCaret::Skipped ? 1 : 0;
    // Upwards, a match must start before the caret. With the caret at 10 and 3 characters to find,
    // the last start tried is 8, or 7 when a match at the caret is skipped.
    int from = 0;
    if (settings.direction == SearchDirection::Down)
        from = caret + step;
    else if (settings.direction == SearchDirection::Up)
        from = std::min(caret - step + 1 - int(settings.findText.size()), caret - 1);

    const Towards towards = settings.direction == SearchDirection::Up ? Towards::Start : Towards::End;
    const auto match = Find(note.Text().Text(), settings.findText, from, towards, settings.caseSensitive);
    if (match)
        SelectMatch(note, *match);
    return match.has_value();
}

ReplaceResult ReplaceText(NoteDocument& note, const SearchSettings& settings, const std::function<ReplaceAnswer()>& ask)
{
    const auto first = NextToReplace(note, settings, note.Cursor().Offset());
    if (!first)
        return ReplaceResult::NotFound;
    return settings.verify ? ReplaceVerified(note, settings, *first, ask) : ReplaceAll(note, settings, *first);
}
