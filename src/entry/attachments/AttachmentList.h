// The attachments of an entry while it is being edited.
#pragma once

#include "entry/attachments/AttachmentLaunch.h"
#include "rvdb/EntryRecord.h"

#include <QIcon>
#include <QStringList>

#include <vector>

class QMimeData;

/// An attachment with the icon of the file that it named when it was made.
class MNAttachmentUI : public MNAttachment
{
public:
    explicit MNAttachmentUI(const MNAttachment& source);

    const QIcon& Icon() const { return mIcon; }

private:
    QIcon mIcon;
};

/// The editor's working list, in the order in which the files were attached.
class MNAttachmentListUI : public std::vector<MNAttachmentUI>
{
public:
    MNAttachmentListUI() = default;
    explicit MNAttachmentListUI(const MNAttachmentList& source);

    void Attach(const QStringList& files);
    /// The list for the entry's record.
    MNAttachmentList M_CreateAttachmentList() const;
};

/// The local files that a drag carries, in its order.
QStringList DroppedFiles(const QMimeData& data);
