#include "entry/fields/Salutations.h"

#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"

namespace {

constexpr auto kSection = "Mr/Ms";
constexpr int kMaxSalutations = 10;
constexpr int kLongestSalutation = 50; ///< of those read

QString KeyOf(qsizetype index)
{
    return QString("Name%1").arg(index + 1);
}

} // namespace

QStringList ReadSalutations(const MNUserRecord& user)
{
    MNUserInitFile settings(user);
    if (!settings.SelectSection(kSection))
        return LoadString(Str::DefaultSalutations).split(u'|');

    QStringList salutations;
    while (salutations.size() < kMaxSalutations) {
        const std::optional<QString> next = settings.ReadString(KeyOf(salutations.size()));
        if (!next)
            break;
        salutations.append(RvosCopyField(*next, kLongestSalutation));
    }
    return salutations;
}

void RememberSalutation(const MNUserRecord& user, const QString& salutation)
{
    if (salutation.trimmed().isEmpty())
        return;
    QStringList salutations = ReadSalutations(user);
    if (salutations.contains(salutation, Qt::CaseInsensitive))
        return;

    if (salutations.size() == kMaxSalutations)
        salutations.removeLast();
    salutations.append(salutation);

    MNUserInitFile settings(user);
    settings.CreateSection(kSection);
    for (qsizetype index = 0; index < salutations.size(); ++index)
        settings.WriteString(KeyOf(index), salutations[index]);
}
