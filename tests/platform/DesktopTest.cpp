#include "platform/MessageBoxes.h"
#include "platform/WinIni.h"
#include "rvos/File.h"
#include "support/Input.h"
#include "support/Printers.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

TEST(WinIni, FindsKeysInAnyCaseAndKeepsWhatItDoesNotWrite)
{
    EXPECT_EQ(WinIni::GetString(u"ports", u"COM1", "none"), "none");
    QDir().mkpath(QFileInfo(WinIni::Path()).path());
    ASSERT_OK(RvosReplaceFile(WinIni::Path(), "; mine\r\n[Ports]\r\ncom1 = /dev/a=b\r\n\r\n[Mail]\r\nMAPI=1\r\n"));
    EXPECT_EQ(WinIni::GetString(u"ports", u"COM1"), "/dev/a=b");
    EXPECT_EQ(WinIni::GetInt(u"mail", u"mapi"), 1);
    EXPECT_EQ(WinIni::GetInt(u"ports", u"MAPI", 7), 7);

    EXPECT_OK(WinIni::WriteString(u"ports", u"COM2", "/dev/c"));
    EXPECT_OK(WinIni::WriteString(u"Mail", u"MAPI", "0"));
    EXPECT_OK(WinIni::WriteString(u"intl", u"sCurrency", "€"));
    EXPECT_EQ(WinIni::WriteString(u"intl", u"sDecimal", ",\n[Mail]"), Status::BadArgument);
    QByteArray bytes;
    ASSERT_OK(RvosReadFile(WinIni::Path(), bytes));
    EXPECT_EQ(QString(bytes), "; mine\n[Ports]\ncom1 = /dev/a=b\nCOM2=/dev/c\n\n[Mail]\nMAPI=0\n[intl]\nsCurrency=€\n");
}

TEST(MessageBoxes, EnterTakesTheDefaultAndEscapeDeclines)
{
    const struct
    {
        MessageStyle style;
        Qt::Key key;
        Answer answer;
    } cases[] = {
        {Box::YesNo, Qt::Key_Return, Answer::Yes},
        {Box::YesNo, Qt::Key_Escape, Answer::No},
        {Box::YesNoCancel, Qt::Key_Escape, Answer::Cancel},
        {{MessageIcon::Question, MessageButtons::OkCancel, true}, Qt::Key_Return, Answer::Cancel},
    };
    const MessageBoxPresenter boxes;
    for (const auto& [style, key, answer] : cases) {
        QTimer::singleShot(0, [key = key] {
            Activate(*QApplication::activeModalWidget());
            PressKey(key);
        });
        EXPECT_EQ(RVErrorRecord::ShowText("Delete <b>?", style), answer);
    }
}
