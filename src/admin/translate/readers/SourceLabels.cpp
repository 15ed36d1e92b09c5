/*
 * Decides from labels which row a phone goes to and which of two addresses is the work address.
 * ClassifyPhoneLabel compares a label with the loaded keywords; AssignPhoneRows and
 * IsFirstAddressWork build on its answer and settle what the labels leave open.
 */
#include "admin/translate/readers/SourceLabels.h"

#include "res/Strings.h"
#include "res/ids/Translation.h"

#include <algorithm>

using namespace phone_row;

namespace {

struct Keyword
{
    QString word;
    int row;
};

std::vector<Keyword> LoadKeywords()
{
    std::vector<Keyword> keywords;
    const auto add = [&](StrId first, StrId last, int row) {
        // Takes every string id from first to last, so an id inserted between them becomes a
        // keyword too.
        for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
            keywords.push_back({LoadString(static_cast<StrId>(id)), row});
    };
    add(Str::LabelWordOffice, Str::LabelWordBracketedW, Office);
    add(Str::LabelWordFax, Str::LabelWordF, Fax);
    add(Str::LabelWordCar, Str::LabelWordAuto, Car);
    add(Str::LabelWordHome, Str::LabelWordBracketedH, Home);
    return keywords;
}

} // namespace

std::optional<int> ClassifyPhoneLabel(const QString& label)
{
    static const std::vector<Keyword> keywords = LoadKeywords();
    for (const Keyword& keyword : keywords) {
        // A label need only begin with a keyword, and the first match in the order of LoadKeywords
        // wins.
        if (label.startsWith(keyword.word, Qt::CaseInsensitive))
            return keyword.row;
    }
    return std::nullopt;
}

std::vector<int> AssignPhoneRows(const QStringList& labels)
{
    constexpr int undecided = -1;
    std::vector<int> freeRows{Office, Home, Fax, Car, Other, SecondOther};
    std::vector<int> rows;
    for (const QString& label : labels) {
        const int row = ClassifyPhoneLabel(label).value_or(undecided);
        // A row is given out once: for office, office, fax the second stays undecided and gets
        // Home below. With six rows, at most six labels may be passed.
        rows.push_back(std::erase(freeRows, row) > 0 ? row : undecided);
    }

    auto nextFree = freeRows.begin();
    for (int& row : rows) {
        if (row == undecided)
            row = *nextFree++;
    }
    return rows;
}

bool IsFirstAddressWork(const QString& firstLabel, const QString& secondLabel)
{
    const std::optional<int> first = ClassifyPhoneLabel(firstLabel);
    if (first == Office || first == Home)
        return first == Office;
    // The second label counts only when the first is neither office nor home. If it does not say
    // office either, the first address is taken as work.
    return ClassifyPhoneLabel(secondLabel) != Office;
}
