/*
 * Lets the keypad's buttons type into the number field at its cursor.
 */
#include "entry/fields/KeypadBlock.h"

#include "res/ids/EntryEditor.h"

#include <QLineEdit>

using namespace entry_editor;

KeypadBlock::KeypadBlock(MNEntryModify& editor) : EditorPart(editor)
{
    // The button ids must follow this order: # is FirstKeypadKey + 10.
    for (int id = FirstKeypadKey; const QChar key : QStringView(u"0123456789#*"))
        OnClick(id++, [this, key] { Press(key); });
}

void KeypadBlock::Press(QChar key)
{
    mEditor.Control<QLineEdit>(KeypadNumber).insert(key);
    mEditor.FocusControl(KeypadDial);
}
