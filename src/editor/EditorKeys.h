// The keys of the notes editor, other than those that type a character.
#pragma once

#include "editor/text/TextCursor.h"
#include "res/Ids.h"

#include <QKeyCombination>

#include <optional>
#include <variant>

struct CaretKey
{
    CaretMove move;
    Selecting selecting;
};

using KeyAction = std::variant<CaretKey, CmdId>;

std::optional<KeyAction> EditorTranslateAccelerator(QKeyCombination key);
