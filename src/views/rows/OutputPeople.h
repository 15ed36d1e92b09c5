// Paints the row of an address: the name with its flags, the address below it and the phone numbers beside them.
#pragma once

#include "views/rows/OutputEntryBase.h"

class MNOutputPeople : public MNOutputEntryBase
{
public:
    void Paint(RowCanvas& canvas) const override;

    /// The first line of the row: the person or the company, whichever the list is sorted by.
    static QString NameLine(const MNEntry& entry, const RowStyle& style);

protected:
    QString SpecialText(const MNEntry& entry) const override;

private:
    enum class Flags { Hidden, Shown };

    static void paintNameAddress(RowCanvas& canvas, const MNFieldLoc& field, Flags flags);
    static void paintPhoneNumbers(RowCanvas& canvas, const MNFieldLoc& field);
    /// In a list without a column for names, all of it goes where the text would be.
    static void paintExpandedText(RowCanvas& canvas, const MNFieldLoc& field);
};
