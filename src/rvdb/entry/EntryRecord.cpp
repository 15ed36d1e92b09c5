/*
 * Measures how much room an attachment list takes, for CheckRecord to hold against the limit.
 */
#include "rvdb/EntryRecord.h"

// A file name of 5 characters without command or parameters counts 4 + 3 + 5 = 12.
int MNAttachmentList::GetStoredSize() const
{
    constexpr qsizetype kNumbersSize = 4;
    constexpr qsizetype kTexts = 3; // each with a terminator
    qsizetype total = 0;
    for (const MNAttachment& attachment : *this)
        total += kNumbersSize + kTexts + attachment.fileName.size() + attachment.command.size() +
                 attachment.parameters.size();
    return static_cast<int>(total);
}
