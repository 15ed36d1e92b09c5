// Tells screen readers that a notes editor is a multi-line text: what it holds, where the caret and the selection
// are, and each change to them; and lets them move the caret, select and edit as the keys would.
#pragma once

class MNTextEditor;

/// May be called any number of times.
void MakeEditorsAccessible();

/// After any change to the text, the caret or the selection.
void AnnounceEdits(MNTextEditor& editor);
