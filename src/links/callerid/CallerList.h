// The addresses that have a caller's number, as the Caller ID dialog and the ringing dialog list them.
#pragma once

#include "rvdb/PhoneLookup.h"

#include <QString>

#include <vector>

class QListWidget;

struct Caller
{
    EntryId entry = kNoEntry;
    QString number;
    QString name;
};

enum class DoNotLinkRow { No, Yes };

/// Those with exactly this number; failing that, those whose number differs only in its last four digits.
std::vector<Caller> FindCallers(MNDatabase& database, const QString& number);

/// Replaces the list's rows by the callers in the open database, if there is one, and answers how many they are.
int FillCallerList(QListWidget& list, const QString& number, DoNotLinkRow firstRow);

/// kNoEntry for "<Do Not Link>", and when no row is selected.
EntryId SelectedCaller(const QListWidget& list);
