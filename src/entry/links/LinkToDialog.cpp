/*
 * Registers with the workspace's editors while it waits for a target, and withdraws when it
 * finishes. LinkTo writes the link straight to the database, unlike the link lists of an editor,
 * which hold theirs back until Apply.
 */
#include "entry/links/LinkToDialog.h"

#include "platform/Pictures.h"
#include "res/ids/Commands.h"
#include "res/ids/EntryLinks.h"
#include "res/ids/Pictures.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvos/Errors.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QScreen>
#include <QStyle>

MNLinkToDialog::MNLinkToDialog(QWidget* parent, EntryId source)
    : MNDialog(HelpOf(Cmd::LinkEntry), parent, Dlg::LinkEntries), mSource(source)
{
    connect(this, &QDialog::finished, this, &MNLinkToDialog::Withdraw);
}

void MNLinkToDialog::SetupWindow()
{
    MNEntry source(CurrentDatabase());
    if (source.Read(mSource, ReadParts::Summary) == Status::Ok)
        SetControlText(link_entries::SourceText, source.GetClipboardText().trimmed());
    setCursor(LoadCursor(Cursor::PickLinkTarget));
    MoveToBottomOfScreen();
    Workspace::Current().Editors().SetLinkDialog(this);
}

void MNLinkToDialog::LinkTo(EntryId target)
{
    if (target <= kNoEntry)
        return;
    // Picking the source entry itself closes the dialog without a link or a message. A failed link
    // closes it too.
    if (target != mSource && Failed(CurrentDatabase().LinkEntries(mSource, target)))
        RVErrorRecord::ShowMessage(Str::FailedToLink);
    CloseWindow();
    Workspace::Current().Frame().Refresh(); // an open editor may be listing these links
}

void MNLinkToDialog::MoveToBottomOfScreen()
{
    adjustSize();
    const QRect room = screen()->availableGeometry();
    // The window has no frame to measure before it is shown.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With 1920 by 1040 available from the origin, a window of 400 by 100 and a title bar of 30,
    // this gives x = 759 and y = 879.
    move(room.center().x() - width() / 2, room.bottom() - height() - 2 * titleBar);
}

void MNLinkToDialog::Withdraw()
{
    Workspace::Current().Editors().SetLinkDialog(nullptr);
    CurrentSelection().ClearSelection();
    // Not a plain delete, for the dialog is still sending its finished signal.
    deleteLater();
}
