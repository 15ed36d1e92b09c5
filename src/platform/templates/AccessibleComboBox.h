// What screen readers hear of a combo box: its label, as for any other field, and its choice as its value.
#pragma once

/// Installing it again does nothing.
void MakeComboBoxesAccessible();
