// Finding and replacing in a note. A match may run across rows that the word wrap broke.
#pragma once

#include "editor/text/NoteDocument.h"

#include <QString>

#include <functional>

enum class SearchDirection { Down, Up, FromBeginning };

/// What the Find Text and Replace Text dialogs ask for; an editor keeps it between them.
struct SearchSettings
{
    QString findText;
    SearchDirection direction = SearchDirection::Down;
    QString replaceWhat;
    QString replaceWith;
    bool caseSensitive = false;
    bool verify = true;
};

/// Whether a match right at the caret counts. It does not when the search before found it.
enum class MatchAtCaret { Counts, Skipped };

/// Selects the next match of the find text, with the caret at its start. Without one nothing changes.
bool SearchText(NoteDocument& note, const SearchSettings& settings, MatchAtCaret atCaret);

enum class ReplaceAnswer { Replace, Skip, Stop };
enum class ReplaceResult { Done, NotFound, NoRoom };

/// Replaces from the caret to the end of the text. When the settings say to verify, each match is selected and `ask`
/// decides.
ReplaceResult ReplaceText(NoteDocument& note, const SearchSettings& settings,
                          const std::function<ReplaceAnswer()>& ask);
