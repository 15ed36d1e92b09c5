/*
 * Runs the phone call fields of the entry editor, for one entry or for changes to a selection.
 * Fill loads the controls and, for a new entry, starts the timer, which workspace ticks then
 * advance. Validate parses the time and the length and stores both; ReadBack collects the other
 * fields, so neither replaces the other. The length lives in mTimer and its field is a view of it;
 * mShownLength holds the last text written there, which tells typing from display.
 */
#include "entry/fields/CallBlock.h"

#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Pictures.h"
#include "rvdb/Database.h"
#include "rvos/Clock.h"
#include "ui/buttons/SmartButton.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/TimeEdit.h"
#include "workspace/Workspace.h"

#include <QCheckBox>
#include <QComboBox>

using namespace entry_editor;

namespace {

constexpr unsigned kTicksPerBlink = 2;

} // namespace

CallBlock::CallBlock(MNEntryModify& editor)
    : EditorPart(editor), mTime(editor.Control<MNTimeEdit>(Time)), mLength(editor.Control<MNRealTIEdit>(Length))
{
    connect(&editor.Control<QAbstractButton>(Incoming), &QAbstractButton::toggled, this, &CallBlock::ShowDirection);
    connect(&editor.Control<MNEdit>(Number), &MNEdit::FocusLeft, this, [this](const QWidget* next) {
        if (ShouldParseOnLeaving(next))
            CmHandlePhoneLogNum();
    });

    // Going to the time button skips the parse here, because CmHandleStartTimeBtn begins with it.
    connect(&mTime, &MNEdit::FocusLeft, this, [this](const QWidget* next) {
        if (ShouldParseOnLeaving(next) && ControlId(*next) != TimeButton)
            parseBeginTimeInput();
    });
    connect(&mTime, &PickerEdit::OpenPicker, this, &CallBlock::CmHandleStartTimeBtn);
    OnClick(TimeButton, [this] { CmHandleStartTimeBtn(); });

    // A mistyped length brings up a message, which must wait until the focus has arrived, and come only once.
    mLengthCheck.setSingleShot(true);
    // The interval stays at its default of zero, so the check runs on the next pass through the
    // event loop.
    connect(&mLengthCheck, &QTimer::timeout, this, &CallBlock::parseDuration);
    connect(&mLength, &MNEdit::FocusLeft, this, [this](const QWidget* next) {
        if (ShouldParseOnLeaving(next))
            mLengthCheck.start();
    });
    OnClick(TimerOn, [this] { CmHandleTimerOn(); });
    // The indicator only shows that the timer runs, and must not look like a button that does nothing.
    editor.Control(TimerIndicator).setAttribute(Qt::WA_TransparentForMouseEvents);
    OnClick(TimerOff, [this] { CmHandleTimerOff(); });
    connect(&Workspace::Current().Events(), &WorkspaceEvents::Tick, this, &CallBlock::CmHandleTimerMsg);
}

void CallBlock::Fill()
{
    auto& status = mEditor.Control<QComboBox>(CallStatus);
    status.clear();
    // This extra item shifts the statuses by one: index 0 means unchanged, and index 3 is status
    // 2. ReadChanges takes the one off again.
    if (Changes())
        status.addItem(LoadString(Str::EditorUnchanged));
    for (int index = 0; index < CallFields::kStatuses; ++index)
        status.addItem(Database().CallStatus().GetLabel(index));
    RVGdi::SetCBToExactSize(status, status.count());

    // Set before the fields are filled, because FillFromEntry shows the length out of mTimer. A
    // new entry counts from zero at once; a stored one keeps its minutes with the timer stopped.
    mTimer = CallTimer(mEditor.Draft().IsNew() ? 0 : mRecord.call.minutes);
    if (mEditor.Draft().IsNew())
        CmHandleTimerOn();
    else
        StopTiming();

    if (Changes())
        FillUnchanged();
    else
        FillFromEntry();
}

void CallBlock::FillFromEntry()
{
    const CallFields& call = mRecord.call;
    mEditor.SetChecked(call.incoming ? Incoming : Outgoing);
    // Called directly because toggled is not emitted when Incoming already has the wanted state.
    ShowDirection();
    mEditor.SetControlText(Party, call.party);
    mEditor.SetControlText(Number, RvdbFormatPhoneNumber(call.phone));
    mTime.ShowTime(mRecord.date.Minutes());
    ShowLength();
    mEditor.Control<QComboBox>(CallStatus).setCurrentIndex(call.status);
    mEditor.SetChecked(Purge, !mRecord.neverPurge && !mRecord.IsRecurring());
    mEditor.EnableControl(Purge, !mRecord.IsRecurring());
}

void CallBlock::FillUnchanged()
{
    // The timer stays at hand: a length that it counts is given to every call.
    for (const int id : {Party, PartyLabel, Number, NumberLabel, Length, LengthLabel})
        mEditor.EnableControl(id, false);
    mEditor.ShowControl(DirectionUnchanged, true);
    mEditor.SetChecked(DirectionUnchanged);
    ShowUnchanged(Time);
    ShowUnchanged(Length);
    // Setting the partial state also makes the box tristate in Qt, so the user can click back to
    // unchanged.
    mEditor.Control<QCheckBox>(Purge).setCheckState(Qt::PartiallyChecked);
}

std::optional<int> CallBlock::Validate()
{
    // The answer is the id of the first field that cannot be parsed, or nothing if both are good.
    if (!parseBeginTimeInput())
        return Time;
    if (!parseDuration())
        return Length;
    // Taken from the timer, not from the text, so a length that was counted but never typed is
    // stored too. For a selection it counts only once a length has replaced the unchanged mark in
    // the field.
    mRecord.call.minutes = mTimer.Minutes();
    if (EntryTemplate* changes = Changes(); changes && !ReadsUnchanged(Length))
        changes->callMinutes = mRecord.call.minutes;
    return std::nullopt;
}

void CallBlock::ReadBack()
{
    if (EntryTemplate* changes = Changes()) {
        ReadChanges(*changes);
        return;
    }
    CallFields& call = mRecord.call;
    call.incoming = mEditor.IsChecked(Incoming);
    call.party = mEditor.ControlText(Party);
    ReadPhoneNumber(Number, call.phone);
    call.status = mEditor.Control<QComboBox>(CallStatus).currentIndex();
    mRecord.neverPurge = !mEditor.IsChecked(Purge);
}

void CallBlock::ReadChanges(EntryTemplate& changes) const
{
    // A control left at unchanged gives an empty optional. The value is computed in either case:
    // status index 0 yields -1, which is then dropped. Purge is inverted, so an unchecked box
    // gives a neverPurge of true.
    const auto onlyIf = [](bool changed, auto value) { return changed ? std::optional(value) : std::nullopt; };
    const int status = mEditor.Control<QComboBox>(CallStatus).currentIndex();
    const Qt::CheckState purge = mEditor.Control<QCheckBox>(Purge).checkState();

    changes.callIncoming = onlyIf(!mEditor.IsChecked(DirectionUnchanged), mEditor.IsChecked(Incoming));
    changes.callStatus = onlyIf(status > 0, status - 1);
    changes.neverPurge = onlyIf(purge != Qt::PartiallyChecked, purge == Qt::Unchecked);
}

void CallBlock::ShowDirection()
{
    mEditor.SetControlText(PartyLabel, LoadString(mEditor.IsChecked(Incoming) ? Str::CallFromLabel : Str::CallToLabel));
}

void CallBlock::CmHandlePhoneLogNum()
{
    ReadPhoneNumber(Number, mRecord.call.phone);
    mEditor.SetControlText(Number, RvdbFormatPhoneNumber(mRecord.call.phone));
}

bool CallBlock::parseBeginTimeInput()
{
    EntryTemplate* changes = Changes();
    // Both are cleared first, so that parsing again cannot leave a time and a shift set together,
    // or keep one that the user has since taken out.
    if (changes) {
        changes->time.reset();
        changes->minuteShift = 0;
    }
    if (ReadsUnchanged(Time))
        return true;

    const ParseResult time = mTime.ParseTime(mRecord.date.Minutes());
    if (!time)
        return false;
    // Only for a selection does a duration become a shift of each call's time; the record and the
    // field then stay as they are.
    if (changes && time.code == ParseCode::Duration) {
        changes->minuteShift = time.duration.value;
        return true;
    }
    if (changes)
        changes->time = time.value;
    // Done for a selection too, so that the next parse and the picker have this time to start
    // from.
    mRecord.date = mRecord.date.WithMinutes(time.value);
    mTime.ShowTime(time.value);
    return true;
}

void CallBlock::CmHandleStartTimeBtn()
{
    // Brings typed text into the record, so that the picker opens at it. The result can be
    // ignored, since a failed parse leaves the date as it was.
    parseBeginTimeInput();
    const bool hasTime = mRecord.date.HasTime() && !ReadsUnchanged(Time);
    // Without a time, or with the field still unchanged, the picker starts at the present time.
    const int start = (hasTime ? mRecord.date : RvosGetNow()).Minutes();
    if (const std::optional<int> minutes = mTime.ProcessBtn(start, LoadString(Str::BeginTimeCaption))) {
        // The picked time is shown and then parsed as if typed, so it is stored in the same way.
        mTime.ShowTime(*minutes);
        parseBeginTimeInput();
    }
}

void CallBlock::CmHandleTimerOn()
{
    mTimer.Start(RvosGetTickCount());
    mEditor.SetChecked(TimerOn);
    mEditor.ShowControl(TimerIndicator, true);
}

void CallBlock::CmHandleTimerOff()
{
    mTimer.Stop();
    mEditor.SetChecked(TimerOff);
    // The timer may stop while the indicator is lit, and later ticks are ignored, so the unlit
    // picture is restored here.
    mEditor.Control<MNSmartButton>(TimerIndicator).ChangeBitmap(Bmp::CallTimer);
}

// Unlike the button for stopping, this also hides the indicator.
void CallBlock::StopTiming()
{
    CmHandleTimerOff();
    mEditor.ShowControl(TimerIndicator, false);
}

void CallBlock::CmHandleTimerMsg()
{
    if (!mTimer.IsRunning())
        return;
    mTimer.Tick(RvosGetTickCount());
    // Ticks 0 and 1 show the plain picture, 2 and 3 the lit one, and 4 begins again.
    const bool isLit = mTicks++ / kTicksPerBlink % 2 != 0;
    mEditor.Control<MNSmartButton>(TimerIndicator).ChangeBitmap(isLit ? Bmp::CallTimerLit : Bmp::CallTimer);
    // The timer keeps counting, but its display must not overwrite a length that is being typed or
    // has not been parsed yet.
    if (!mLength.hasFocus() && !IsLengthTyped())
        ShowLength();
}

// The text that the timer wrote is rounded, and stands still while the field has the focus: it is never read back.
bool CallBlock::IsLengthTyped() const
{
    return mLength.text() != mShownLength && !ReadsUnchanged(Length);
}

bool CallBlock::parseDuration()
{
    // Validate may get here while the delayed check is still pending; stopping it keeps the same
    // text from being parsed twice.
    mLengthCheck.stop();
    if (!IsLengthTyped())
        return true;
    const std::optional<ST_TIME_RETURN_VAL> typed = mLength.ParseTI();
    if (!typed)
        return false;
    // The timer takes over the typed length, and ShowLength renews mShownLength, so a second call
    // finds nothing typed.
    mTimer.Correct(*typed);
    ShowLength();
    return true;
}

void CallBlock::ShowLength()
{
    mLength.setText(RvdbFormatDuration(mTimer.TenthsOfMinutes()));
    // Read back from the field, so that the comparison in IsLengthTyped holds even if the control
    // alters the text it is given.
    mShownLength = mLength.text();
}
