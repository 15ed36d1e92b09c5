// One fax program's walk through the phone book: it sets up a search by pokes, runs it, steps through the addresses
// found and requests their fields.
#pragma once

#include "platform/dde/DdeServer.h"
#include "rvdb/Key.h"
#include "rvdb/PrefixSearch.h"

#include <optional>
#include <vector>

class MNPhonebookConversation : public MNConversation
{
public:
    MNPhonebookConversation();

    bool HandlePoke(const QString& item, const QString& data) override;
    QStringList HandleRequest(const QString& item) override;

private:
    enum class PokeItem;
    enum class RequestItem;

    bool Poke(PokeItem item, const QString& data);
    bool SortBy(const QString& order);
    bool SetIndex(const QString& text);
    void Search();
    bool Seek(const QString& text);
    MNEntrySet MatchingAddresses(MNDatabase& database) const;
    /// Null for a criterion that addresses have no field for.
    static TextField FieldOf(PokeItem criterion);
    QStringList RequestField(RequestItem item) const;
    int Total() const { return static_cast<int>(mResult.size()); }

    IndexId mOrder = IndexId::Name;
    PokeItem mCriterion; ///< the field that must begin with mPrefix
    QString mPrefix;
    std::vector<EntryId> mResult;
    int mIndex = 0; ///< in mResult, from 1
};
