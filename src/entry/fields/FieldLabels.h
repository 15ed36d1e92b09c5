// An address format says what the editor's fields are called, and hides those that it gives no name.
#pragma once

class MNEntryModify;

/// Relabels the fields above the tabs, and those of an address page if one is shown.
void setFieldLabelsFromFormat(MNEntryModify& editor);
