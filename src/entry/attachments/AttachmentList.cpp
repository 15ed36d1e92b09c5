/*
 * Keeps the editor's working copy of an entry's attachments, each with an icon picked once from
 * its file name, and converts between that copy and the record's list. It also extracts the local
 * paths from dragged data, passing over other URLs.
 */
#include "entry/attachments/AttachmentList.h"

#include <QApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStyle>
#include <QUrl>

namespace {

// By the name alone: the file may be gone, or on a slow network.
QIcon IconOfFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    const QIcon anyFile = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // The exact type's icon is tried first, then the generic one, then the style's plain file
    // icon, so a theme that lacks both still gives a picture.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), anyFile));
}

} // namespace

MNAttachmentUI::MNAttachmentUI(const MNAttachment& source) : MNAttachment(source), mIcon(IconOfFile(fileName)) {}

MNAttachmentListUI::MNAttachmentListUI(const MNAttachmentList& source) : vector(source.begin(), source.end()) {}

void MNAttachmentListUI::Attach(const QStringList& files)
{
    for (const QString& file : files) {
        MNAttachment attachment;
        attachment.fileName = file;
        emplace_back(attachment);
    }
}

MNAttachmentList MNAttachmentListUI::M_CreateAttachmentList() const
{
    return MNAttachmentList(begin(), end());
}

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}
