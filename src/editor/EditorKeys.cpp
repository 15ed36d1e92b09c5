/*
 * Translates a key combination into a caret move or a command by searching two fixed tables, the
 * caret keys first. Shift is set aside for the caret keys and decides whether the move selects,
 * but it counts as part of a command key. An empty result leaves the key to the caller.
 */
#include "editor/EditorKeys.h"

#include "res/ids/Commands.h"
#include "res/ids/Editor.h"

#include <utility>

namespace {

// With Shift each of these extends the selection.
constexpr std::pair<QKeyCombination, CaretMove> kCaretKeys[] = {
    {Qt::Key_Left, CaretMove::Left},
    {Qt::Key_Right, CaretMove::Right},
    {Qt::Key_Up, CaretMove::Up},
    {Qt::Key_Down, CaretMove::Down},
    {Qt::Key_PageUp, CaretMove::PageUp},
    {Qt::Key_PageDown, CaretMove::PageDown},
    {Qt::Key_Home, CaretMove::Home},
    {Qt::Key_End, CaretMove::End},
    {Qt::CTRL | Qt::Key_Left, CaretMove::PreviousWord},
    {Qt::CTRL | Qt::Key_Right, CaretMove::NextWord},
    {Qt::CTRL | Qt::Key_PageUp, CaretMove::WindowTop},
    {Qt::CTRL | Qt::Key_PageDown, CaretMove::WindowBottom},
    {Qt::CTRL | Qt::Key_Home, CaretMove::TextStart},
    {Qt::CTRL | Qt::Key_End, CaretMove::TextEnd},
};

constexpr std::pair<QKeyCombination, CmdId> kCommandKeys[] = {
    {Qt::Key_Escape, Cmd::EditorEscape},
    {Qt::CTRL | Qt::Key_Return, Cmd::EditorCommit},
    {Qt::CTRL | Qt::Key_Enter, Cmd::EditorCommit},
    {Qt::Key_Insert, Cmd::ToggleInsert},
    {Qt::Key_Delete, Cmd::DeleteCharacter},
    {Qt::CTRL | Qt::Key_Backspace, Cmd::DeleteWord},
    {Qt::CTRL | Qt::Key_Delete, Cmd::DeleteWord},
    {Qt::CTRL | Qt::Key_L, Cmd::DeleteLine},
    {Qt::CTRL | Qt::Key_X, Cmd::Cut},
    {Qt::CTRL | Qt::Key_C, Cmd::Copy},
    {Qt::CTRL | Qt::Key_V, Cmd::Paste},
    {Qt::CTRL | Qt::Key_D, Cmd::InsertDate},
    {Qt::CTRL | Qt::Key_T, Cmd::InsertTime},
    {Qt::CTRL | Qt::Key_I, Cmd::InsertIndent},
    {Qt::CTRL | Qt::Key_F, Cmd::FindText},
    {Qt::CTRL | Qt::Key_R, Cmd::Replace},
    {Qt::CTRL | Qt::Key_G, Cmd::GrowShrinkText},
    {Qt::CTRL | Qt::Key_P, Cmd::PhoneDialer},
    {Qt::ALT | Qt::Key_M, Cmd::EditorMenu},
};

} // namespace

std::optional<KeyAction> EditorTranslateAccelerator(QKeyCombination key)
{
    // Keys on the keypad carry an extra flag that would defeat the exact comparisons below.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Shift+Tab can arrive under either key code. It is handled before the tables because Shift
    // does not mean selecting here.
    if (modifiers == Qt::ShiftModifier && (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab))
        return CaretKey{CaretMove::BackTab, Selecting::No};

    for (const auto& [caretKey, move] : kCaretKeys) {
        // Ctrl+Shift+Left is looked up as Ctrl+Left and gives PreviousWord with Selecting::Yes.
        if (caretKey == QKeyCombination(modifiers & ~Qt::ShiftModifier, key.key()))
            return CaretKey{move, modifiers.testFlag(Qt::ShiftModifier) ? Selecting::Yes : Selecting::No};
    }
    for (const auto& [commandKey, command] : kCommandKeys) {
        // Shift is still in the comparison, so Ctrl+Shift+C does not copy.
        if (commandKey == QKeyCombination(modifiers, key.key()))
            return command;
    }
    return std::nullopt;
}
