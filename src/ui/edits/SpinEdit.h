// Spin arrows that step the number in a field beside them.
#pragma once

#include "ui/edits/Spin.h"

class MNIntEdit;

/// A position beyond the numbers, which the field shows as a word.
struct SpinWords
{
    bool none = false; ///< "None" below the lowest number; its value is 0.
    bool last = false; ///< "Last" above the highest; its value is the maximum plus one.
};

struct SpinValue
{
    enum class State { Valid, Unreadable, OutOfRange };

    State state = State::Valid;
    int value = 0;

    bool operator==(const SpinValue&) const = default;
};

class MNSpinEditCtrl : public MNSpinCtrl
{
    Q_OBJECT

public:
    MNSpinEditCtrl(QWidget* parent, MNIntEdit& edit);

    MNIntEdit& Edit() const { return mEdit; }

    void Initialize(int minimum, int maximum, SpinWords words, int value);
    /// An empty field is 0. An unreadable text beeps.
    SpinValue GetEditValue();

protected:
    int StartOfStep() override;

private:
    void ShowPosition(int position);

    MNIntEdit& mEdit;
    SpinWords mWords;
};
