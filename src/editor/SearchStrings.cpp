/*
 * Puts a text at the front of the history after comparing it with the newest alone, so older
 * duplicates can remain.
 */
#include "editor/SearchStrings.h"

MNSearchStrings& MNSearchStrings::Shared()
{
    static MNSearchStrings history;
    return history;
}

void MNSearchStrings::Add(const QString& text)
{
    if (text == Get(0))
        return;
    mTexts.prepend(text);
    if (mTexts.size() > kCapacity)
        mTexts.removeLast();
}
