// Type-ahead over several lists at once: letters typed in a row spell the beginning of a name, and a letter that is
// repeated walks through the names that begin with it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class MNListBoxSpeller
{
public:
    struct Place
    {
        int list = 0;
        int row = 0;

        bool operator==(const Place&) const = default;
    };
    using Lists = std::vector<QStringList>;

    /// Where the caret is to go; nothing when no name fits. The caret's own list is searched first.
    std::optional<Place> Spell(QChar character, const Lists& lists, Place caret);
    void Reset()
    {
        mPrefix.clear();
        mRepeats = 0;
    }

private:
    std::optional<Place> FindByInitial(const Lists& lists, Place caret) const;
    std::optional<Place> Find(const Lists& lists, Place from) const;
    std::optional<Place> FindNth(const Lists& lists, int firstList, int n) const;
    bool Fits(const QString& name) const { return name.startsWith(mPrefix, Qt::CaseInsensitive); }

    QString mPrefix;
    int mRepeats = 0; ///< how often the prefix's one letter was typed again
    std::optional<Place> mLastFound;
};
