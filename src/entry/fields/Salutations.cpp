/*
 * Keeps the salutations under numbered keys, from Name1 on, in a section of the user's settings,
 * and offers defaults as long as that section does not exist.
 */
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
        // The first missing key ends the list, so whatever is stored beyond a gap is not read.
        const std::optional<QString> next = settings.ReadString(KeyOf(salutations.size()));
        if (!next)
            break;
        salutations.append(RvosCopyField(*next, kLongestSalutation));
    }
    return salutations;
}

void RememberSalutation(const MNUserRecord& user, const QString& salutation)
{
    if (salutation.trimmed().isEmpty() || ReadSalutations(user).contains(salutation, Qt::CaseInsensitive))
        return;

    // Only the new key is written: the others stay exactly as they are stored.
    MNUserInitFile settings(user);
    // The defaults have to be written as well, because ReadSalutations stops offering them once
    // the section exists. After four defaults the new salutation becomes Name5.
    if (!settings.SelectSection(kSection)) {
        settings.CreateSection(kSection);
        const QStringList defaults = LoadString(Str::DefaultSalutations).split(u'|');
        for (qsizetype index = 0; index < defaults.size(); ++index)
            settings.WriteString(KeyOf(index), defaults[index]);
        settings.WriteString(KeyOf(defaults.size()), salutation);
        return;
    }
    qsizetype free = 0;
    // The search stops at index 9 at the latest, so with ten keys in use Name10 is overwritten.
    while (free < kMaxSalutations - 1 && settings.HasKey(KeyOf(free)))
        ++free;
    settings.WriteString(KeyOf(free), salutation);
}
