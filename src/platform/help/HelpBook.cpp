/*
 * Reads a folder of Markdown pages into memory and finds them by context, file name or text.
 * Parsing splits an optional header from the body and picks out its fields by regular expression.
 * The pages are sorted once, in the constructor, and not changed afterwards, so the pointers that
 * the lookups return stay valid as long as the book does.
 */
#include "platform/help/HelpBook.h"

#include "res/ids/Common.h"
#include "rvos/File.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Gives the rest of the first line that starts with `lead`, or an empty string if there is none.
// `lead` goes into the pattern unescaped.
QString Field(const QString& text, const QString& lead)
{
    return QRegularExpression('^' + lead + " *(.*)$", QRegularExpression::MultilineOption).match(text).captured(1);
}

QStringList ListField(const QString& header, const QString& lead)
{
    return Field(header, lead).split(QRegularExpression(" *, *"), Qt::SkipEmptyParts);
}

} // namespace

HelpPage HelpPage::Parse(const QString& fileName, const QString& text)
{
    const QString fence = "---\n";
    const bool hasHeader = text.startsWith(fence);
    // The text starts with the fence, so part 0 is empty, part 1 is the header and the body runs
    // from part 2 on. Later fences in the body are kept.
    const QString header = hasHeader ? text.section(fence, 1, 1) : QString();

    HelpPage page;
    page.fileName = fileName;
    page.markdown = hasHeader ? text.section(fence, 2) : text;
    page.title = Field(page.markdown, "# ");
    page.section = Field(header, "section:");
    page.keywords = ListField(header, "keywords:");
    for (const QString& context : ListField(header, "contexts:"))
        page.contexts.push_back(HelpId{context.toInt()});
    return page;
}

HelpBook::HelpBook(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.md"})) {
        if (QByteArray bytes; RvosReadFile(file.filePath(), bytes) == Status::Ok)
            mPages.push_back(HelpPage::Parse(file.fileName(), QString::fromUtf8(bytes)));
    }

    const HelpPage* contents = FindContext(Help::Contents);
    // Copied out before the sort, which moves the page that `contents` points to. The contents
    // page's own name is put in front so that it sorts first.
    const QString links = contents ? u'(' + contents->fileName + u')' + contents->markdown : QString();
    std::ranges::sort(mPages, {}, [&](const HelpPage& page) {
        const qsizetype link = links.indexOf(u'(' + page.fileName + u')');
        // A page linked at position 120 comes before one at 300. Pages without a link share the
        // position links.size(), behind all the others, and so fall back on their titles.
        return std::pair(link < 0 ? links.size() : link, page.title);
    });
}

const HelpBook& HelpBook::BuiltIn()
{
    static const HelpBook book(":/help");
    return book;
}

const HelpPage* HelpBook::FindContext(HelpId context) const
{
    const auto found = std::ranges::find_if(
        mPages, [&](const HelpPage& page) { return std::ranges::count(page.contexts, context) > 0; });
    return found == mPages.end() ? nullptr : &*found;
}

const HelpPage* HelpBook::FindFile(const QString& fileName) const
{
    const auto found = std::ranges::find(mPages, fileName, &HelpPage::fileName);
    return found == mPages.end() ? nullptr : &*found;
}

std::vector<const HelpPage*> HelpBook::Search(const QString& text) const
{
    const QString wanted = text.trimmed();
    std::vector<const HelpPage*> byKeyword;
    std::vector<const HelpPage*> byBody;
    for (const HelpPage& page : mPages) {
        // The line breaks keep a phrase from matching across two keywords. An empty text matches
        // here for every page, so it lists the whole book.
        if ((page.title + u'\n' + page.keywords.join(u'\n')).contains(wanted, Qt::CaseInsensitive))
            byKeyword.push_back(&page);
        else if (page.markdown.contains(wanted, Qt::CaseInsensitive))
            byBody.push_back(&page);
    }
    byKeyword.insert(byKeyword.end(), byBody.begin(), byBody.end());
    return byKeyword;
}
