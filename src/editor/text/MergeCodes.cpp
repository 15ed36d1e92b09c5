/*
 * Sets the chosen merge codes out as an address. The table alone decides the order and the line of
 * each code, and MergeCodesText walks it, skipping what was not chosen.
 */
#include "editor/text/MergeCodes.h"

#include "editor/text/Characters.h"

#include <QStringList>
#include <QStringView>

#include <vector>

namespace {

struct CodeOnLine
{
    MergeCode code;
    QStringView name;
    QStringView separator = u" "; ///< Written before the code unless it starts its line.
};

const std::vector<std::vector<CodeOnLine>> kAddressLines{
    {{MergeCode::MrMs, u"Mr/Ms"},
     {MergeCode::FirstName, u"First Name"},
     {MergeCode::Nickname, u"Nickname"},
     {MergeCode::LastName, u"Last Name"}},
    {{MergeCode::Title, u"Title"}},
    {{MergeCode::Organization, u"Organization"}},
    {{MergeCode::Address1, u"Address1"}},
    {{MergeCode::Address2, u"Address2"}},
    {{MergeCode::Address3, u"Address3"}},
    {{MergeCode::City, u"City"}, {MergeCode::State, u"State", u", "}, {MergeCode::ZipCode, u"Zip Code", u"  "}},
    {{MergeCode::Country, u"Country"}},
    {{MergeCode::EMailAddress, u"E-Mail Address"}},
};

} // namespace

QString MergeCodesText(const std::set<MergeCode>& chosen)
{
    QStringList lines;
    for (const auto& codes : kAddressLines) {
        QString line;
        for (const auto& [code, name, separator] : codes) {
            if (!chosen.contains(code))
                continue;
            // The separator belongs to the code behind it, so a missing code leaves no stray
            // comma: State and Zip Code without City give "[State]  [Zip Code]".
            if (!line.isEmpty())
                line += separator;
            // A nickname is quoted only beside a first name, as in [First Name] "[Nickname]" [Last
            // Name].
            const bool isQuoted = code == MergeCode::Nickname && chosen.contains(MergeCode::FirstName);
            line += (isQuoted ? QStringLiteral("\"[%1]\"") : QStringLiteral("[%1]")).arg(name);
        }
        // A line with no chosen code is dropped, not left blank.
        if (!line.isEmpty())
            lines += line;
    }
    return lines.join(kLineEnd);
}
