/*
 * Supplies the messages, captions and balloons of the text editor that is used for notes. They
 * cover the clipboard, limits on length, searching and replacing, and failures to get fonts or
 * other display resources. None has a placeholder, so a message cannot tell the user which limit
 * or value was meant.
 */
#include "res/ids/Editor.h"

#include "res/Strings.h"

namespace {

// TabWidthOutOfRange covers a value beyond either end of its range, while WrapWidthTooBig speaks
// of the upper end alone. ClipboardHasNoText means that the clipboard could be read but holds
// another kind of data.
const StringTable kStrings{
    {Str::OnlyNumbers, "Please input only numbers."},
    {Str::ClipboardInUse, "Clipboard in use by another application"},
    {Str::ClipboardOutOfMemory, "Ran out of memory for Clipboard"},
    {Str::ClipboardHasNoText, "Clipboard does not contain Text Formatted Data"},
    {Str::MaxCharactersExceeded, "Max characters exceeded"},
    {Str::MaxLinesExceeded, "Max lines exceeded"},
    {Str::EditorOutOfMemory, "Editor: Out of memory"},
    {Str::StringNotFound, "String not found"},
    {Str::NoDisplayContext, "Unable to allocate a Display Context."},
    {Str::FontCreationFailed, "Font creation failed"},
    {Str::FontSelectionFailed, "Font selection failed"},
    {Str::TextMetricsFailed, "Get text metrics failed"},
    {Str::AcceleratorsFailed, "Accelerator table loading failed"},
    {Str::EditorIsReadOnly, "Changes not allowed in read-only mode."},
    {Str::BeginReplaceBalloon, "Begin search and replace operation"},
    {Str::EditorMenuBalloon, "Show menu of editing options"},

    {Str::NotesEditorName, "Notes"},
    {Str::SaveModifications, "Do You Wish to Save the Modifications?"},
    {Str::EntryModifiedCaption, "Entry Modified"},
    {Str::ReplaceThisString, "Replace This String?"},
    {Str::VerifyOptionCaption, "Verify Option"},
    {Str::TabWidthOutOfRange, "Value is too big or too small"},
    {Str::WrapWidthTooBig, "Value is too big"},
};

} // namespace
