// Drop-down lists that can also be typed into.
#pragma once

#include "res/Capitals.h"
#include "ui/parser/Priority.h"

#include <QComboBox>

/// Its edit part is an MNEdit. What is typed is neither completed from the list nor added to it.
class RVComboBox : public QComboBox
{
    Q_OBJECT

public:
    RVComboBox(QWidget* parent, int maxChars, Capitals capitals = {});
};

class MNPriorityEdit : public RVComboBox
{
    Q_OBJECT

public:
    explicit MNPriorityEdit(QWidget* parent = nullptr);

    /// Fills the list and shows the priority; a value off the scale shows nothing.
    void Initialize(int priority);
    /// Nothing when the text is no priority.
    std::optional<int> GetValue(ZeroDigit zeroDigit = ZeroDigit::Refused) const;
};
