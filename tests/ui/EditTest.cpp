/*
 * These tests drive edit fields the way a user does and check the text, value or signal that
 * results. The TypedEdits fixture builds one form holding the fields, then each test types, clicks
 * or sets text and reads the field back. Results that depend on the current time come from the
 * fixture's manual clock, so the expected dates are fixed. Menus, messages and dialogs are
 * announced to the modal script first, because they open inside the call that triggers them.
 */
#include "platform/Commands.h"
#include "platform/WinIni.h"
#include "res/EditControls.h"
#include "res/ids/Commands.h"
#include "res/ids/Edits.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "ui/edits/ComboEdits.h"
#include "ui/edits/DateEdit.h"
#include "ui/edits/EditCaps.h"
#include "ui/edits/SpinEdit.h"
#include "ui/edits/TimeEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The date and the spin field take two ids each, one for the text and one for the button or arrows
// beside it.
enum : int { Name = 101, Title, Phone, Date, DateButton, Time, Length, Margin, Priority, Day, DayArrows };

// The form is declared last, so it is destroyed first, while the clock, sound recorder and modal
// script still exist.
class TypedEdits : public testing::Test
{
protected:
    TypedEdits()
    {
        using namespace tpl;
        BuildControls(Column{TextEdit{Name, Limit{39}, Caps{kNameCapitals}}, TextCombo{Title, Caps{kNameCapitals}},
                             PhoneEdit{Phone, Limit{20}}, DateField{Date, DateButton}, TimeEdit{Time},
                             DurationEdit{Length}, RealEdit{Margin}, PriorityEdit{Priority}, SpinField{Day, DayArrows}},
                      mForm);
        Activate(mForm);
    }

    // Defaults to MNEdit, which is enough for reading and setting text. Combo boxes, arrows and
    // calls to a parser need their own type.
    template <typename Widget = MNEdit>
    Widget& Field(int id)
    {
        return ControlOf<Widget>(mForm, id);
    }

    // Sets the text through the plain edit type and returns the same control as Widget, so that a
    // parse call can be chained to it. No keys are sent and the focus does not move.
    template <typename Widget>
    Widget& Holding(int id, const QString& text)
    {
        Field(id).setText(text);
        return Field<Widget>(id);
    }

    void RightClick(int id)
    {
        // sendEvent returns only after the field has handled the event, so the expected menu must
        // be in the script before this is called.
        QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
        QApplication::sendEvent(&Field(id), &event);
    }

    // Answers what the field then shows.
    QString StepDay(const QString& typed, bool up)
    {
        Field(Day).setText(typed);
        QWidget& arrows = Field<QWidget>(DayArrows);
        // The upper arrow is hit two pixels below the top edge and the lower one two pixels above
        // the bottom, whatever the height of the control.
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, {3, up ? 2 : arrows.height() - 2});
        return Field(Day).text();
    }

    // The last number counts minutes from midnight, so it is 10:00 on a Wednesday.
    ManualClock mClock{{2026, 3, 11, 600}};
    SoundRecorder mSounds;
    ModalScript mScript;
    QWidget mForm;
};

TEST(EditCaps, CapitalisesWordsAndStateCodes)
{
    constexpr Capitals kCodesInText{.stateCodesInText = true};
    // Text that already holds a capital is left as it is, so "New york" and "Ny" do not change. A
    // combining accent does not begin a new word, but a digit or an apostrophe does, hence "3Rd"
    // and "O'Neil". A two-letter word goes fully upper case only if it is a known code: "ny"
    // becomes "NY", while "xx" becomes "Xx".
    const std::tuple<Capitals, QString, QString> cases[] = {{kNameCapitals, "new york", "New York"},
                                                            {kNameCapitals, "New york", "New york"},
                                                            {kNameCapitals, "o'neil 3rd", "O'Neil 3Rd"},
                                                            {kNameCapitals, "émile müller", "Émile Müller"},
                                                            {kNameCapitals, "mu\u0308ller", "Mu\u0308ller"},
                                                            {kNameCapitals, "ny", "Ny"},
                                                            {kStateCapitals, "ny", "NY"},
                                                            {kStateCapitals, "ny.", "NY."},
                                                            {kStateCapitals, "nye", "Nye"},
                                                            {kStateCapitals, "n.y.", "N.Y."},
                                                            {kStateCapitals, "xx", "Xx"},
                                                            {kStateCapitals, "Ny", "Ny"},
                                                            {kCodesInText, "town, or 12345", "town, OR 12345"},
                                                            {kCodesInText, "for ore, or", "for ore, OR"}};
    for (const auto& [options, typed, left] : cases)
        EXPECT_EQ(MNEditCaps(options).OnLeaving(typed), left);

    // While typing, "ny" is raised once the comma follows it, but the "or" at the end stays lower
    // case until the field is left. Name capitals wait for that moment too.
    EXPECT_EQ(MNEditCaps(kCodesInText).WhileTyping("ny, or"), "NY, or");
    EXPECT_EQ(MNEditCaps(kNameCapitals).WhileTyping("ann"), "ann");
}

TEST_F(TypedEdits, CapitaliseHoweverTheFieldIsLeft)
{
    TypeInto(mForm, Name, "o'neil");
    EXPECT_EQ(Field(Name).text(), "o'neil");
    // The first tab leaves the name, "dr" goes into the title combo box, and the second tab leaves
    // that one as well.
    TypeText("\tdr\t");
    EXPECT_EQ(Field(Name).text(), "O'Neil");
    EXPECT_EQ(Field<RVComboBox>(Title).currentText(), "Dr");

    TypeInto(mForm, Name, "quill\n");
    EXPECT_EQ(Field(Name).text(), "Quill");

    TypeInto(mForm, Name, "reed");
    // The spy is created after the typing, so it counts just the loss of focus that the click
    // causes.
    const QSignalSpy left(&Field(Name), &MNEdit::FocusLeft);
    Click(mForm, DateButton);
    EXPECT_EQ(Field(Name).text(), "Reed");
    ASSERT_EQ(left.size(), 1);
    // The signal carries the widget that receives the focus, here the date button.
    EXPECT_EQ(left[0][0].value<QWidget*>(), &Field<QWidget>(DateButton));
}

TEST_F(TypedEdits, MenuOffersWhatCanBeDoneAndDialsPhoneNumbers)
{
    RecordingWorkspace workspace;
    QApplication::clipboard()->setText("555-0100");
    // The name is empty, so there is nothing to cut or copy. The dialer is absent from the menu of
    // a field that is no phone number, not merely disabled.
    mScript.ExpectMenu([](QMenu& menu) {
        const auto& popup = static_cast<PopupMenu&>(menu);
        EXPECT_FALSE(popup.Item(Cmd::Cut)->isEnabled() || popup.Item(Cmd::Copy)->isEnabled());
        EXPECT_EQ(popup.Item(Cmd::PhoneDialer), nullptr);
    });
    RightClick(Name);

    // The two menus are used up in this order: pasting puts the number into the field, and the
    // second menu then dials it.
    mScript.ExpectMenu(Cmd::Paste).ExpectMenu(Cmd::PhoneDialer);
    RightClick(Phone);
    RightClick(Phone);
    EXPECT_TRUE(workspace.calls.contains("ShowDialer 555-0100"));
}

// Cut, Copy and Paste are offered in every field, and do nothing to the field or the clipboard where it refuses them.
TEST_F(TypedEdits, EditCommandsAreOfferedEverywhereAndHarmlessWhereRefused)
{
    enum class Kind { Plain, ReadOnly, Password };
    // Each row gives the field kind, the command, and then the field text and clipboard expected
    // afterwards. A read-only field still allows Copy, so "Reed" reaches the clipboard, whereas a
    // password field keeps its text from both Cut and Copy.
    const std::tuple<Kind, CmdId, QString, QString> cases[] = {
        {Kind::Plain, Cmd::Cut, "", "Reed"},
        {Kind::Plain, Cmd::Paste, "555-0100", "555-0100"},
        {Kind::ReadOnly, Cmd::Cut, "Reed", "555-0100"},
        {Kind::ReadOnly, Cmd::Copy, "Reed", "Reed"},
        {Kind::ReadOnly, Cmd::Paste, "Reed", "555-0100"},
        {Kind::Password, Cmd::Cut, "Reed", "555-0100"},
        {Kind::Password, Cmd::Copy, "Reed", "555-0100"},
        {Kind::Password, Cmd::Paste, "555-0100", "555-0100"},
    };
    MNEdit& name = Field(Name);
    for (const auto& [kind, command, field, clipboard] : cases) {
        SCOPED_TRACE(testing::Message() << "field kind " << static_cast<int>(kind) << ", command " << ToInt(command));
        // Field and clipboard are shared by all the cases, so both are set again before each one.
        // Otherwise a cut would leave the next case without text.
        QApplication::clipboard()->setText("555-0100");
        name.setReadOnly(kind == Kind::ReadOnly);
        name.setEchoMode(kind == Kind::Password ? QLineEdit::Password : QLineEdit::Normal);
        name.setText("Reed");
        name.selectAll();
        mScript.ExpectMenu(command);
        RightClick(Name);
        EXPECT_EQ(name.text(), field);
        EXPECT_EQ(QApplication::clipboard()->text(), clipboard);
    }
}

TEST_F(TypedEdits, DateKeepsItsTimeOfDay)
{
    // 90 minutes after midnight, so 1:30. This time of day must reappear in the results below,
    // since the typed text gives only a date.
    constexpr un_date_time kCurrent(2020, 5, 1, 90);
    const auto parse = [&](const char* text, EmptyDate empty = EmptyDate::IsNoDate) {
        return Holding<MNDateEdit>(Date, text).ParseDate(kCurrent, empty);
    };
    EXPECT_FALSE(parse("2/30"));
    // A refused text still returns the current date. The two refused calls make the two beeps
    // counted next.
    EXPECT_EQ(parse("2/30").date, kCurrent);
    EXPECT_EQ(mSounds.beeps, 2);
    EXPECT_FALSE(Field(Date).WasParsed());

    // Weekday words count from the clock's 11 March 2026, but a signed offset counts from the
    // field's own date: 1 May plus 3 days is 4 May. An empty text gives no date, yet keeps the 90
    // minutes.
    EXPECT_EQ(parse("next fri").date, un_date_time(2026, 3, 20, 90));
    EXPECT_EQ(parse("+3 d").date, un_date_time(2020, 5, 4, 90));
    EXPECT_EQ(parse("").date, un_date_time().WithMinutes(90));
    EXPECT_EQ(parse("none", EmptyDate::IsToday).date, un_date_time(2026, 3, 11, 90));
    EXPECT_TRUE(Field(Date).WasParsed());
}

TEST_F(TypedEdits, TimeAddsDurationsToItsValueOrToTheBase)
{
    constexpr int kNone = un_date_time::kNoTime;
    // Columns are the text, the current value, the base and the expected minutes. An unsigned
    // duration starts from the base if there is one, otherwise from the current value, otherwise
    // from the clock: 600 + 30 = 630. The base's second member turns the duration backwards, 300 -
    // 30 = 270. A signed duration ignores the base, 60 + 30 = 90. Results stop at 0 and at the end
    // of the day, and a refused "9 30" keeps 60.
    const std::tuple<const char*, int, TimeBase, int> cases[] = {{"330", 60, {}, 930},
                                                                 {"", 60, {}, kNone},
                                                                 {"9 30", 60, {}, 60},
                                                                 {"30 m", 60, {}, 90},
                                                                 {"30 m", kNone, {}, 630},
                                                                 {"30 m", 60, {300}, 330},
                                                                 {"30 m", 60, {300, true}, 270},
                                                                 {"+30 m", 60, {300, true}, 90},
                                                                 {"-2 h", 60, {}, 0},
                                                                 {"+30 h", 60, {}, kMinutesPerDay}};
    for (const auto& [text, current, base, expected] : cases)
        EXPECT_EQ(Holding<MNTimeEdit>(Time, text).ParseTime(current, base).value, expected) << text;
}

TEST_F(TypedEdits, LengthWithoutAUnitIsExplained)
{
    // Must come before the parse, which shows the message before it returns.
    mScript.ExpectMessage("Please Enter A Number (0-999) Followed By A Time Unit (Hr, Min, Day, Wk).");
    EXPECT_FALSE(Holding<MNRealTIEdit>(Length, "90").ParseTI());
    // Lengths are counted in tenths of a minute: 1:30 is 90 minutes, so 900. An empty text is a
    // valid, default length and not an error.
    EXPECT_EQ(Holding<MNRealTIEdit>(Length, "1:30").ParseTI().value().value, 900);
    EXPECT_EQ(Holding<MNRealTIEdit>(Length, "").ParseTI(), ST_TIME_RETURN_VAL());
}

TEST_F(TypedEdits, DecimalsFollowTheUsersSeparator)
{
    // The separator has to be written before the field formats its value, or the comma would not
    // appear.
    EXPECT_OK(WinIni::WriteString(u"Intl", u"sDecimal", ","));
    Field<MNRealEdit>(Margin).ShowThousandths(1250);
    EXPECT_EQ(Field(Margin).text(), "1,25");
    EXPECT_EQ(Field(Margin).ParseField().value, 1250);
}

TEST_F(TypedEdits, PriorityIsSelectedOrSpelledOut)
{
    auto& priority = Field<MNPriorityEdit>(Priority);
    // A letter counts ten per place in the alphabet plus its digit: B2 is 2 * 10 + 2 = 22. No row
    // of the list holds 44, so the index is -1, yet the text reads "D4" and GetValue still returns
    // 44.
    for (const auto& [value, text, row] :
         {std::tuple(22, "B2", 10), std::tuple(255, "None", 17), std::tuple(44, "D4", -1), std::tuple(0, "High", 0)}) {
        priority.Initialize(value);
        EXPECT_EQ(priority.currentText(), text);
        EXPECT_EQ(priority.currentIndex(), row);
        EXPECT_EQ(priority.GetValue(), value);
    }
}

TEST_F(TypedEdits, SpinStepsFromWhatWasTyped)
{
    auto& spin = Field<MNSpinEditCtrl>(DayArrows);
    // With last allowed, "Last" stands one step above the maximum and has the value 32.
    spin.Initialize(1, 31, {.last = true}, 3);
    // Stepping reads the text as it stands, ignoring the case of "last". At either end it stays
    // put. From an empty field the first step gives 1, while the unreadable "x" steps on to 2.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"5", true, "6"},  {"31", true, "Last"}, {"Last", true, "Last"}, {"last", false, "31"},
        {"1", false, "1"}, {"", true, "1"},      {"x", true, "2"}};
    for (const auto& [typed, up, shown] : cases)
        EXPECT_EQ(StepDay(typed, up), shown) << typed;
    EXPECT_TRUE(Field(Day).hasFocus());

    for (const auto& [typed, value] : {std::pair("Last", SpinValue{SpinValue::State::Valid, 32}),
                                       std::pair("40", SpinValue{SpinValue::State::OutOfRange}),
                                       std::pair("4x", SpinValue{SpinValue::State::Unreadable})}) {
        Field(Day).setText(typed);
        EXPECT_EQ(spin.GetEditValue(), value) << typed;
    }

    // "None" lies one step below the minimum of 0. Without last, 9 is the upper end.
    spin.Initialize(0, 9, {.none = true}, 0);
    EXPECT_EQ(StepDay("0", false), "None");
    EXPECT_EQ(StepDay("None", true), "0");
    EXPECT_EQ(StepDay("9", true), "9");
}

TEST_F(TypedEdits, HeldSpinArrowLetsGoWhenAMessageComesUp)
{
    auto& spin = Field<MNSpinEditCtrl>(DayArrows);
    spin.Initialize(1, 31, {}, 3);
    // The press alone steps from 3 to 4, and the button stays down while the dialog runs.
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(2, 2));
    mScript.ExpectDialog<QDialog>([](QDialog& message) {
        // The wait gives a held arrow time to repeat. If it were still held, the day would have
        // moved past 4 by the time the dialog closes.
        QTest::qWait(500);
        message.reject();
    });
    QDialog(spin.window()).exec();
    EXPECT_EQ(Field(Day).text(), "4");
    QTest::mouseRelease(&spin, Qt::LeftButton);
}

TEST_F(TypedEdits, DownAsksForThePicker)
{
    const QSignalSpy asked(&Field<MNDateEdit>(Date), &PickerEdit::OpenPicker);
    // Typing first puts the focus into the date field, so the Down key goes there.
    TypeInto(mForm, Date, "fri");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(asked.size(), 1);
}

} // namespace
