/*
 * Checks how an attachment is launched and how the page that edits a list of attachments behaves.
 * The launch tests go through a LaunchRecorder, which notes the programs and documents it is asked
 * for and replies with an answer the test sets, so what is compared is the request itself. The
 * page tests put an AttachmentsPage on a PageHost and drive it with clicks and typing. Dialogs and
 * messages are announced to the script before the click that opens them, because that click does
 * not return until they are closed.
 */
#include "res/ids/Attachments.h"

#include "PageHost.h"
#include "entry/attachments/AttachmentsPage.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "support/Controls.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "ui/buttons/SmartButton.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace attachments_page;

class Attachments : public testing::Test
{
protected:
    // Writes a real file into the test's own folder and returns its full path. The content must
    // not be empty, since a write of zero bytes fails the expectation. The file is closed when the
    // QFile goes out of scope, before the caller uses the path.
    QString MakeFile(const QString& name, const QByteArray& content = "text")
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) > 0);
        // The files are executable whatever they contain, so a test cannot tell a program from a
        // document by this bit alone.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }

    QTemporaryDir folder;
    ModalScript script;
};

TEST_F(Attachments, TheFileNameIsAlwaysOneArgument)
{
    LaunchRecorder desktop;
    // Blanks, quotes, a command substitution and a semicolon: splitting this name at blanks or
    // handing it to a shell would change it.
    const QString awkward = "/tmp/a \"b\" $(c); d.txt";
    const QString program = MakeFile("my viewer", "#!/bin/sh\n");
    // The words before the file name come first, then the name as one word, then the words after
    // it, where quotes hold "two words" together. A name that begins with a dash gets "./" in
    // front, so that the program cannot take it for an option. A program attached without a
    // command is started itself, with "-x" as its argument.
    const std::pair<MNAttachment, QStringList> cases[] = {
        {{awkward, "viewer --new", "-p \"two words\""}, {"viewer", "--new", awkward, "-p", "two words"}},
        {{"--delete", program, ""}, {program, "./--delete"}},
        {{program, "", "-x"}, {program, "-x"}},
    };
    for (const auto& [attachment, words] : cases) {
        ASSERT_EQ(LaunchAttachment(attachment), LaunchResult::Started);
        EXPECT_EQ(desktop.programs.back(), words);
    }

    const QString letter = MakeFile("letter.txt"); // which may be executed, but is no program
    EXPECT_EQ(LaunchAttachment({letter, "", ""}), LaunchResult::Started);
    // The whole list is compared, which also shows that none of the programs above was opened as a
    // document.
    EXPECT_EQ(desktop.documents, QStringList{letter});
}

TEST_F(Attachments, AFailedLaunchSaysWhy)
{
    const QString file = MakeFile("letter.txt");
    // The first three cases fail although the desktop would answer Ok, so the reason must come
    // from looking at the file: an empty or missing name differs from a missing folder. In the
    // others the file exists and the desktop's answer decides. The same FileError means a missing
    // association when no command is given, and an invalid program when one is.
    const std::tuple<MNAttachment, Status, StrId> cases[] = {
        {{"", "viewer", ""}, Status::Ok, Str::LaunchFileNotFound},
        {{folder.filePath("gone.txt"), "", ""}, Status::Ok, Str::LaunchFileNotFound},
        {{folder.filePath("gone/a.txt"), "", ""}, Status::Ok, Str::LaunchPathNotFound},
        {{file, "", ""}, Status::FileError, Str::LaunchNoAssociation},
        {{file, "viewer", ""}, Status::NotFound, Str::LaunchFileNotFound},
        {{file, MakeFile("broken"), ""}, Status::FileError, Str::LaunchInvalidProgram},
    };
    LaunchRecorder desktop;
    for (const auto& [attachment, answer, message] : cases) {
        desktop.answer = answer;
        EXPECT_EQ(LoadString(LaunchMessage(LaunchAttachment(attachment))), LoadString(message));
    }
}

TEST_F(Attachments, ThePageAttachesModifiesAndDetaches)
{
    PageHost editor(Dlg::AttachmentsPage);
    MNAttachmentListUI list;
    AttachmentsPage page(editor, list, true);
    const QString letter = MakeFile("letter.txt");

    page.Attach({"/a", "/b"});
    // The newline presses Enter after the path, which accepts the file dialog without a click on
    // its button.
    script.ExpectDialog<QFileDialog>([&](QFileDialog&) { TypeText(letter + '\n'); });
    Click(editor, Attach);
    script.ExpectDialog<QFileDialog>([&](QFileDialog& browser) {
        // Standard buttons may remain in the dialog as long as they are hidden; a visible one has
        // to be an MNSmartButton.
        for (const QPushButton* button : browser.findChildren<QPushButton*>())
            EXPECT_TRUE(button->isHidden() || dynamic_cast<const MNSmartButton*>(button))
                << button->text().toStdString();
        EXPECT_EQ(ControlOf<MNSmartButton>(browser, Ctl::Cancel).BitmapId(), Bmp::Cancel);
        TypeText(letter);
        EXPECT_EQ(ControlOf<MNSmartButton>(browser, Ctl::Ok).BitmapId(), Bmp::Ok);
        Click(browser, Ctl::Ok);
    });
    Click(editor, Attach);
    // The same letter was attached twice and is listed twice, so duplicates are kept, in the order
    // of attaching.
    EXPECT_EQ(RowsOf(editor, List), QStringList({"/a", "/b", letter, letter}));

    // Two clicks remove the two letters from the end and leave "/b" as the current row, which is
    // the one that Modify changes below.
    Click(editor, Detach);
    Click(editor, Detach);
    script.ExpectDialog(Dlg::AttachmentCommand, [](QDialog& dialog) {
        ControlOf(dialog, attachment_command::FileName).setProperty("text", "");
        TypeInto(dialog, attachment_command::CommandStart, "viewer\n");
    });
    Click(editor, Modify);
    // An attachment may lose its file name and keep its command. It is refused only when it is
    // launched, with the message that follows.
    EXPECT_EQ(list.M_CreateAttachmentList(), (MNAttachmentList{{"/a", "", ""}, {"", "viewer", ""}}));
    script.ExpectMessage(Str::LaunchFileNotFound);
    Click(editor, Launch);

    Click(editor, Detach);
    Click(editor, Detach);
    // With the last row gone there is nothing to act on, so these three buttons are disabled.
    for (const int button : {Detach, Launch, Modify})
        EXPECT_FALSE(editor.Control(button).isEnabled());
}

TEST_F(Attachments, AReadOnlyEntryCanOnlyLaunch)
{
    PageHost editor(Dlg::AttachmentsPage);
    MNAttachmentListUI list(MNAttachmentList{{"/a", "", ""}});
    const AttachmentsPage page(editor, list, false);
    for (const int button : {Attach, Detach, Launch, Modify})
        EXPECT_EQ(editor.Control(button).isEnabled(), button == Launch);
}

} // namespace
