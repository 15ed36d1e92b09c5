// The pages of the manual. Each is a Markdown file that opens with the contexts it answers, its keywords and its
// section of the contents.
#pragma once

#include "res/Ids.h"

#include <QStringList>

#include <vector>

struct HelpPage
{
    QString fileName;
    QString title;
    QString section;
    QStringList keywords;
    std::vector<HelpId> contexts;
    QString markdown;

    static HelpPage Parse(const QString& fileName, const QString& text);
};

class HelpBook
{
public:
    explicit HelpBook(const QString& folder);
    static const HelpBook& BuiltIn();

    /// In the order in which the contents page links to them; then the others, by title.
    const std::vector<HelpPage>& Pages() const { return mPages; }

    const HelpPage* FindContext(HelpId context) const;
    const HelpPage* FindFile(const QString& fileName) const;

    /// The pages that have the text in their title or keywords, then those that have it in their body.
    std::vector<const HelpPage*> Search(const QString& text) const;

private:
    std::vector<HelpPage> mPages;
};
