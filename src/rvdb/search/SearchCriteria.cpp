/*
 * Turns search criteria into compact JSON and back, and tells whether they ask for anything. The
 * query's texts go through VisitQueryTexts in both directions, so they are read under the names
 * they were written with. Reading is lenient: missing members take defaults, and only input that
 * is not a JSON object gives no criteria.
 */
#include "rvdb/SearchCriteria.h"

#include "rvdb/search/QueryMatcher.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The selection's bytes are written as hex so that they fit in a JSON string.
QJsonObject ToObject(const WhoCatCriteria& criteria)
{
    return {{"restricted", criteria.restricted},
            {"operator", static_cast<int>(criteria.op)},
            {"selection", QString::fromLatin1(criteria.selection.ToBytes().toHex())}};
}

WhoCatCriteria WhoCatFrom(const QJsonValue& json)
{
    // Clamped before the cast, so that a stored number beyond the operators still gives one of
    // them: 99 becomes Not, and a missing one becomes 0.
    const int op = std::clamp(json[u"operator"].toInt(), 0, static_cast<int>(BooleanOp::Not));
    return {json[u"restricted"].toBool(), static_cast<BooleanOp>(op),
            WhoCatSet::FromBytes(QByteArray::fromHex(json[u"selection"].toString().toLatin1()))};
}

QJsonObject ToObject(const CustomQuery& query)
{
    QJsonObject json{{"followUp", qint64{query.followUp.Bits()}}};
    // Empty texts are left out, and QueryFrom reads a missing name as an empty text, so nothing is
    // lost.
    VisitQueryTexts(query, [&](const QString& name, const QString& text) {
        if (!text.isEmpty())
            json[name] = text;
    });
    return json;
}

CustomQuery QueryFrom(const QJsonValue& json)
{
    CustomQuery query;
    // Without a stored date, the bits of a new query's own date are kept.
    query.followUp =
        un_date_time::FromBits(static_cast<std::uint32_t>(json[u"followUp"].toInteger(query.followUp.Bits())));
    VisitQueryTexts(query, [&](const QString& name, QString& text) { text = json[name].toString(); });
    return query;
}

} // namespace

bool CustomQuery::IsEmpty() const
{
    bool isEmpty = !followUp.HasDate();
    VisitQueryTexts(*this, [&](const QString&, const QString& text) { isEmpty = isEmpty && text.isEmpty(); });
    return isEmpty;
}

// A custom search counts as a restriction even when its form is empty.
bool SearchCriteria::IsRestricted() const
{
    return entryTypeMask != kAnyType || callStatusMask != kAnyCallStatus || expenseTypeMask != kAnyExpenseType ||
           priorityFrom != kAnyPriority || priorityTo != kAnyPriority || keyPhrase.IsActive() ||
           categories.restricted || assignees.restricted || customSearch;
}

// The query is written even when customSearch is off, so that a filled form survives being
// switched off.
QByteArray SearchCriteria::ToJson() const
{
    const QJsonObject json{{"entryTypes", qint64{entryTypeMask}},
                           {"callStatuses", qint64{callStatusMask}},
                           {"expenseTypes", qint64{expenseTypeMask}},
                           {"priorityFrom", priorityFrom},
                           {"priorityTo", priorityTo},
                           {"phrase", keyPhrase.Text()},
                           {"wholeWords", keyPhrase.Matching() == MNKeyPhrase::Match::WholeWords},
                           {"categories", ToObject(categories)},
                           {"assignees", ToObject(assignees)},
                           {"customSearch", customSearch},
                           {"query", ToObject(query)}};
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<SearchCriteria> SearchCriteria::FromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;

    using enum MNKeyPhrase::Match;
    SearchCriteria criteria;
    // The defaults must be the "any" values: a type mask of 0 would admit no entry at all.
    criteria.entryTypeMask = document[u"entryTypes"].toInt(kAnyType);
    criteria.callStatusMask = document[u"callStatuses"].toInt(kAnyCallStatus);
    criteria.expenseTypeMask = document[u"expenseTypes"].toInt(kAnyExpenseType);
    criteria.priorityFrom = document[u"priorityFrom"].toInt(kAnyPriority);
    criteria.priorityTo = document[u"priorityTo"].toInt(kAnyPriority);
    // The result is not needed: a text without words leaves the new phrase as it was.
    criteria.keyPhrase.ParsePhrase(document[u"phrase"].toString(),
                                   document[u"wholeWords"].toBool() ? WholeWords : WordBeginnings);
    criteria.categories = WhoCatFrom(document[u"categories"]);
    criteria.assignees = WhoCatFrom(document[u"assignees"]);
    criteria.customSearch = document[u"customSearch"].toBool();
    criteria.query = QueryFrom(document[u"query"]);
    return criteria;
}
