// Tells screen readers that a notes editor is a multi-line text, and what it holds.
#pragma once

/// May be called any number of times.
void MakeEditorsAccessible();
