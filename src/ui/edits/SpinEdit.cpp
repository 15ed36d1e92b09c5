/*
 * Ties spin arrows to a number field whose text is the source of each step: StartOfStep parses it,
 * the base class moves on from there, and ShowPosition writes the result back.
 */
#include "ui/edits/SpinEdit.h"

#include "res/Strings.h"
#include "res/ids/Edits.h"
#include "ui/edits/Edit.h"

MNSpinEditCtrl::MNSpinEditCtrl(QWidget* parent, MNIntEdit& edit) : MNSpinCtrl(parent), mEdit(edit)
{
    setAccessibleName(edit.accessibleName()); // the arrows step that field
    // Connected in the constructor, so slots added later find the field already updated.
    connect(this, &MNSpinCtrl::Stepped, this, &MNSpinEditCtrl::ShowPosition);
}

void MNSpinEditCtrl::Initialize(int minimum, int maximum, SpinWords words, int value)
{
    mWords = words;
    // A word takes one more position. With 1 to 10 and `none`, position 1 is the word and
    // positions 2 to 11 show the numbers 1 to 10.
    MNSpinCtrl::Initialize(minimum, words.none || words.last ? maximum + 1 : maximum, value);
    mEdit.setText(QString::number(value));
}

SpinValue MNSpinEditCtrl::GetEditValue()
{
    const ParseResult typed = mEdit.ParseField({.lastValue = mWords.last ? std::optional(Maximum()) : std::nullopt});
    if (!typed)
        return {SpinValue::State::Unreadable};
    // Only a typed number is checked, so an empty field passes as 0 even below the minimum.
    if (typed.code == ParseCode::Integer && (typed.value < Minimum() || typed.value > Maximum()))
        return {SpinValue::State::OutOfRange};
    return {SpinValue::State::Valid, typed.value};
}

// The field may have been typed into since the last step, so it alone says where the arrows stand.
int MNSpinEditCtrl::StartOfStep()
{
    const SpinValue typed = GetEditValue();
    if (typed.state != SpinValue::State::Valid)
        return Minimum();
    if (!mWords.none)
        return typed.value;
    // Parsed again because SpinValue does not tell "None" from a typed 0. Numbers sit one position
    // higher: a typed 5 is position 6, and Up leads to 7, shown as 6.
    return mEdit.ParseField().code == ParseCode::NoValue ? Minimum() : typed.value + 1;
}

void MNSpinEditCtrl::ShowPosition(int position)
{
    if (mWords.last && position == Maximum())
        mEdit.setText(LoadString(Str::LastValueWord));
    else if (mWords.none && position == Minimum())
        mEdit.setText(LoadString(Str::NoValueWord));
    else
        mEdit.setText(QString::number(mWords.none ? position - 1 : position));
    mEdit.setFocus();
    mEdit.selectAll();
}
