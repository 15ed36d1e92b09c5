// The last ten texts searched for, newest first. Find Text in the notes editor and Search by Word share one history.
#pragma once

#include <QString>
#include <QStringList>

class MNSearchStrings
{
public:
    static constexpr int kCapacity = 10;

    static MNSearchStrings& Shared();

    /// Does nothing when `text` is the newest already.
    void Add(const QString& text);

    /// Empty when there is no such text.
    QString Get(int index) const { return mTexts.value(index); }
    const QStringList& All() const { return mTexts; }

private:
    QStringList mTexts;
};
