// Checks the manual as a whole, and against the help contexts that the program uses.
#include "platform/help/HelpBook.h"
#include "res/MainBarSlots.h"
#include "res/MenuTemplate.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Common.h"
#include "res/ids/Shell.h"
#include "res/ids/Timing.h"
#include "rvos/File.h"
#include "support/Printers.h"

#include <QDir>
#include <QRegularExpression>

#include <map>

using testing::SizeIs;

namespace {

using NamedContexts = std::map<HelpId, QString>;

/// Read from the headers, so that a constant which is added later is checked too.
NamedContexts HelpConstants()
{
    // Captures the name and the number: HelpId Sample{12} becomes context 12 with the name
    // "Help::Sample".
    const QRegularExpression constant(R"(HelpId (\w+)\{(\d+)\})");
    NamedContexts contexts;
    for (const QFileInfo& header : QDir(RVAB_ID_HEADERS).entryInfoList({"*.h"})) {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(header.filePath(), bytes));
        const QString text = QString::fromUtf8(bytes);
        // Counts the declarations that the pattern could read. One written in another form would
        // otherwise be left out in silence; here the two counts differ and the header is named.
        qsizetype understood = 0;
        for (const QRegularExpressionMatch& match : constant.globalMatch(text)) {
            // If two constants share a number, emplace keeps the first name; the second still
            // counts as understood.
            contexts.emplace(HelpId{match.captured(2).toInt()}, "Help::" + match.captured(1));
            ++understood;
        }
        EXPECT_EQ(text.count("constexpr HelpId"), understood) << header.fileName().toStdString();
    }
    return contexts;
}

// Goes through submenus as well. A command that stands in several menus keeps the text under which
// it was met first.
void AddCommands(const std::vector<MenuItem>& items, std::map<CmdId, QString>& commands)
{
    for (const MenuItem& item : items) {
        if (item.command)
            commands.emplace(*item.command, item.text);
        AddCommands(item.items, commands);
    }
}

/// The commands of every menu, by their item's text.
std::map<CmdId, QString> MenuCommands()
{
    std::map<CmdId, QString> commands;
    for (const auto& [id, items] : AllMenus().All())
        AddCommands(items, commands);
    return commands;
}

} // namespace

TEST(HelpPages, EveryContextInUseHasExactlyOnePage)
{
    NamedContexts contexts = HelpConstants();
    // A wrong directory yields no headers and so no constants, and the test would then check far
    // less than it seems to.
    ASSERT_TRUE(contexts.contains(Help::Contents)) << "No headers in " << RVAB_ID_HEADERS;
    for (const auto& [command, text] : MenuCommands())
        contexts.emplace(HelpOf(command), text);
    // The bound is included, so a difference of 6 between the last and first topic command gives
    // seven contexts, counted up from FirstTopic.
    for (int topic = 0; topic <= ToInt(Cmd::HelpTopic7) - ToInt(Cmd::HelpTopic1); ++topic)
        contexts.emplace(HelpId{ToInt(Help::FirstTopic) + topic}, "a help topic");

    std::map<HelpId, std::vector<std::string>> claims;
    for (const HelpPage& page : HelpBook::BuiltIn().Pages()) {
        for (const HelpId context : page.contexts) {
            claims[context].push_back(page.fileName.toStdString());
            // Contexts that only a page mentions are added too, so that two pages claiming the
            // same unused context are also found out.
            contexts.emplace(context, "claimed");
        }
    }
    // Indexing creates an empty list for a context that no page claims, so a missing page shows up
    // as size 0 and a double claim as size 2.
    for (const auto& [context, name] : contexts)
        EXPECT_THAT(claims[context], SizeIs(1)) << "context " << ToInt(context) << ", " << name.toStdString();
}

TEST(HelpPages, EveryCommandOfAMenuOrTheButtonBarExplainsItselfInTheStatusBar)
{
    std::map<CmdId, QString> commands = MenuCommands();
    // Every item of this menu must have a command, as it is dereferenced unchecked. The buttons
    // are added after the erasing, so a command that also has a button is checked after all.
    for (const MenuItem& item : LoadMenu(Menu::ChangeType)) // a menu that is never shown
        commands.erase(*item.command);
    for (const MainBarSlot& slot : kMainBarSlots)
        commands.emplace(slot.command, "a button");
    for (const auto& [command, name] : commands)
        EXPECT_FALSE(LoadString(StatusTextOf(command)).isEmpty()) << ToInt(command) << ", " << name.toStdString();
}

TEST(HelpPages, TheContentsListEveryPageUnderItsTitleAndSection)
{
    const HelpBook& book = HelpBook::BuiltIn();
    const HelpPage* contents = book.FindContext(Help::Contents);
    ASSERT_NE(contents, nullptr);
    EXPECT_THAT(contents->contexts, SizeIs(1));
    for (const HelpPage& page : book.Pages()) {
        // Takes the text from the section's heading up to the next one: in "## A\n[x](x.md)\n##
        // B\n" section A gives "[x](x.md)\n". A missing heading gives an empty text, so its pages
        // fail. A "### " heading would end the section too, since it contains the same marks.
        const QString section = contents->markdown.section("## " + page.section + '\n', 1).section("## ", 0, 0);
        // The contents page is the one page that need not list itself.
        EXPECT_TRUE(&page == contents || section.contains(QString("[%1](%2)").arg(page.title, page.fileName)))
            << page.fileName.toStdString();
    }
}

TEST(HelpPages, AreCompleteAndTheirLinksLeadSomewhere)
{
    const HelpBook& book = HelpBook::BuiltIn();
    // Captures a link's target up to the closing bracket or a "#", so "](page.md#part)" is looked
    // up as "page.md". A link within the same page, "](#part)", does not match.
    const QRegularExpression link(R"(\]\(([^)#]+))");
    for (const HelpPage& page : book.Pages()) {
        SCOPED_TRACE(page.fileName.toStdString());
        EXPECT_FALSE(page.title.isEmpty() || page.section.isEmpty() || page.keywords.isEmpty());
        for (const QRegularExpressionMatch& match : link.globalMatch(page.markdown))
            EXPECT_NE(book.FindFile(match.captured(1)), nullptr) << match.captured(1).toStdString();
    }
}
