#include "platform/help/HelpWindow.h"
#include "rvos/File.h"
#include "support/Input.h"
#include "support/Printers.h"

#include <QScreen>
#include <QTemporaryDir>

TEST(HelpWindow, OpensPagesByContextAndByKeyword)
{
    const QTemporaryDir folder;
    const auto write = [&](const char* name, const char* text) {
        ASSERT_OK(RvosReplaceFile(folder.filePath(name), text));
    };
    write("start.md", "---\ncontexts: 0\nsection: Start\n---\n# Welcome\nThe [modem](modem.md) dials.\n");
    write("modem.md", "---\ncontexts: 5, 6\nkeywords: dial, port\nsection: Phone\n---\n# Modem\nAbove\n\n---\nBelow\n");
    const HelpBook book(folder.path());
    HelpWindow window(book, nullptr);
    Activate(window);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));

    window.ShowContext(HelpId{6});
    EXPECT_EQ(window.CurrentPage(), "modem.md");
    EXPECT_TRUE(window.findChild<QTextBrowser*>()->toPlainText().contains("Below"));
    window.ShowContext(HelpId{7});
    EXPECT_EQ(window.CurrentPage(), "start.md");
    EXPECT_EQ(window.findChild<QTreeWidget*>()->currentItem()->text(0), "Welcome");

    window.ShowSearch();
    TypeText("DIAL\n");
    EXPECT_EQ(window.CurrentPage(), "modem.md");
    EXPECT_EQ(book.Search("dial").size(), 2U);
}
