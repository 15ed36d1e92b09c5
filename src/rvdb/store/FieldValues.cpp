/*
 * Turns a list of attachments into compact JSON text and back, with an empty list stored as empty
 * text rather than as "[]".
 */
#include "rvdb/store/FieldValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString ToStored(const MNAttachmentList& field)
{
    if (field.empty())
        return {};
    QJsonArray list;
    for (const MNAttachment& attachment : field) {
        list.append(QJsonObject{{"file", attachment.fileName},
                                {"command", attachment.command},
                                {"parameters", attachment.parameters},
                                {"show", attachment.showCommand},
                                {"flag", attachment.flag}});
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

void LoadField(const SqlQuery& row, int column, MNAttachmentList& field)
{
    field.clear();
    // Blob hands over the UTF-8 bytes that the JSON parser wants, without a detour through
    // QString.
    const QByteArray json = row.Blob(column);
    if (json.isEmpty())
        return;
    // Text that is not valid JSON gives an empty array and so no attachments. A missing "show"
    // becomes kShowNormally, a missing "flag" 0.
    for (const QJsonValue item : QJsonDocument::fromJson(json).array()) {
        field.push_back({item[u"file"].toString(), item[u"command"].toString(), item[u"parameters"].toString(),
                         item[u"show"].toInt(MNAttachment::kShowNormally), item[u"flag"].toInt()});
    }
}
