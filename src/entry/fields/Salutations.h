// The choices of the Mr/Ms list. They start as four, and grow to ten with what the user types.
#pragma once

#include <QStringList>

class MNUserRecord;

QStringList ReadSalutations(const MNUserRecord& user);

/// Adds a salutation that is not listed yet, at the first free place. In a full list it takes the place of the last.
void RememberSalutation(const MNUserRecord& user, const QString& salutation);
