/*
 * Shows an entry's elapsed time and takes a typed one back into its timing. mShown holds the text
 * last put into the field; a field that still reads the same counts as untouched and leaves the
 * timing alone.
 */
#include "entry/timing/ElapsedTimeBlock.h"

#include "entry/dialogs/FieldChecks.h"
#include "entry/timing/Timing.h"
#include "entry/timing/TimingDialog.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/format/DateFormat.h"
#include "rvos/Clock.h"
#include "ui/edits/Edit.h"

using namespace entry_editor;

ElapsedTimeBlock::ElapsedTimeBlock(MNEntryModify& editor)
    : EditorPart(editor), mEdit(editor.Control<MNRealTIEdit>(ElapsedTimeInput))
{
    // The check may run after the block is gone; it then lets the focus go.
    CheckOnLeaving(editor, ElapsedTimeInput,
                   [alive = QPointer(this)] { return !alive || alive->parseElapsedTimeInput(); });
    OnClick(TimingButton, [this] { CmHandleElapsedTimeBtn(); });
}

void ElapsedTimeBlock::Fill()
{
    if (Changes())
        ShowUnchanged(ElapsedTimeInput);
    else
        mEdit.setText(RvdbFormatDuration(ElapsedTime(mRecord.timing, RvosGetNow())));
    mShown = mEdit.text();
}

std::optional<int> ElapsedTimeBlock::Validate()
{
    return parseElapsedTimeInput() ? std::nullopt : std::optional<int>(ElapsedTimeInput);
}

// Reading back a length that was only shown would set a running watch back.
bool ElapsedTimeBlock::parseElapsedTimeInput()
{
    if (mEdit.text() == mShown)
        return true;
    const std::optional<ST_TIME_RETURN_VAL> typed = mEdit.ParseTI();
    if (!typed)
        return false;
    SetElapsedTime(mRecord.timing, *typed, RvosGetNow());
    // Filling again renews mShown, so when Validate follows the check on leaving, the same text
    // does not set the time twice.
    Fill();
    return true;
}

void ElapsedTimeBlock::CmHandleElapsedTimeBtn()
{
    if (MNTimingInfoDlg(mRecord, Changes(), &mEditor).Execute() == Ctl::Ok)
        Fill();
}
