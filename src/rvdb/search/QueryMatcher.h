// The custom search form, made ready to be tried on many addresses. Private to rvdb.
#pragma once

#include "rvdb/SearchCriteria.h"

#include <vector>

class QueryMatcher
{
public:
    explicit QueryMatcher(const CustomQuery& query);

    bool Matches(const EntryRecord& record) const;
    /// What the name key of every address that matches begins with; empty when that may be anything.
    QString LastNamePrefix() const;
    /// The members of `record` that Matches looks at, so that a scan need read no others.
    std::vector<const void*> FieldsOf(const EntryRecord& record) const;

private:
    void ForEachPlainField(const EntryRecord& record, const auto& use) const;
    void ForEachPostalField(const PostalAddress& address, const auto& use) const;
    bool MatchesPlace(const PostalAddress& address) const;
    bool MatchesZip(const QString& zip) const;
    bool MatchesPhone(const PhoneRow& phone) const;

    CustomQuery mPatterns; ///< folded
};

/// Calls `use(name, text)` for each text of the form.
void VisitQueryTexts(auto& query, const auto& use)
{
    use("last", query.last);
    use("first", query.first);
    use("initial", query.initial);
    use("salutation", query.salutation);
    use("title", query.title);
    use("company", query.company);
    use("email", query.email);
    use("nickname", query.nickname);
    for (std::size_t line = 0; line < query.lines.size(); ++line)
        use("line" + QString::number(line + 1), query.lines[line]);
    use("city", query.city);
    use("state", query.state);
    use("zipFrom", query.zipFrom);
    use("zipTo", query.zipTo);
    use("country", query.country);
    use("phone", query.phone);
    use("extension", query.extension);
    use("note", query.note);
    for (std::size_t field = 0; field < query.custom.size(); ++field)
        use("custom" + QString::number(field + 1), query.custom[field]);
}
