// Capitalises names, places and state codes for those who type in lower case.
#pragma once

#include "res/Capitals.h"

#include <QString>
#include <QValidator>

/// Never refuses a text, and never changes its length.
class MNEditCaps : public QValidator
{
public:
    explicit MNEditCaps(Capitals options, QObject* parent = nullptr);

    /// The text after a keystroke.
    QString WhileTyping(const QString& text) const;
    /// The text once its field is left. A text with a capital in it stays as the user wrote it.
    QString OnLeaving(const QString& text) const;

    State validate(QString& text, int& cursor) const override;

private:
    QString Capitalise(const QString& text, bool complete) const;

    Capitals mOptions;
};
