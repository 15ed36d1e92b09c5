// The views that open with the program: a list of section names in the user's settings, topmost view first.
#include "app/frame/UserSettings.h"
#include "app/frame/ViewList.h"
#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/SavedSearch.h"
#include "workspace/Workspace.h"

#include <QMdiSubWindow>

namespace {

constexpr auto kViewListKey = "View";

// Reads from the section now selected, which must be the startup section. A missing key gives an
// empty list.
QStringList SavedSections(const MNInitFile& startup)
{
    return startup.ReadList(kViewListKey).value_or(QStringList());
}

} // namespace

bool ViewList::ReadViewSettings()
{
    const auto settings = OpenUserSettings(kStartupSection);
    if (!settings)
        return false;

    bool restoredAny = false;
    // The list is read once, before the loop body selects another section.
    for (const QString& section : SavedSections(*settings)) {
        settings->SelectSection(section);
        const std::optional<int> type = settings->ReadInt(kViewTypeKey);
        // A section without a type, or of a type that has no maker, is skipped, and the rest still
        // open.
        ListView* view = type ? createViewObject(static_cast<ViewType>(*type)) : nullptr;
        if (!view)
            continue;
        // A view whose search belongs to another database opens without it.
        static_cast<void>(view->ReadFromIni(section));
        view->Window().show();
        restoredAny = true;
    }
    return restoredAny;
}

void ViewList::SaveCurrentViews()
{
    const auto settings = OpenUserSettings(kStartupSection);
    if (!settings)
        return;
    DeleteViewSettings();

    QStringList sections;
    for (ListView* view : OpenViews()) {
        const QString section = settings->MakeViewName();
        settings->ClaimName(section);
        // A view that fails to save has its section removed and stays out of the list, while the
        // others are still saved.
        if (Check(view->WriteToIni(section, CurrentDatabase().User().includeSearch), LoadString(Str::SavingSettings)))
            sections.append(section);
        else
            settings->DeleteSection(section);
    }
    // The list comes last, when it is known which views were saved. With no view open it is
    // written empty.
    settings->CreateSection(kStartupSection);
    settings->WriteList(kViewListKey, sections);
    FlushUserSettings(*settings);
}

void ViewList::DeleteViewSettings()
{
    const auto settings = OpenUserSettings(kStartupSection);
    if (!settings || !CurrentDatabase().IsOpen())
        return;
    for (const QString& section : SavedSections(*settings)) {
        // The search is released first, while its section is still there.
        ReleaseSavedSearch(section);
        settings->DeleteSection(section);
    }
    // Just the key is deleted, because this section also holds the window's placement.
    settings->SelectSection(kStartupSection);
    settings->DeleteKey(kViewListKey);
}
