/*
 * Asks whether a view's settings shall become the defaults for its type, and on confirmation
 * writes them to the settings section of that type, with the search if its box is ticked.
 */
#include "admin/setup/SaveSettingsDialog.h"

#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"
#include "workspace/SavedSearch.h"
#include "workspace/ViewDefaults.h"

#include <QLabel>
#include <QMdiSubWindow>

using namespace save_settings;

namespace {

constexpr QSize kIconSize{32, 32};

} // namespace

MNSaveSettingsDlg::MNSaveSettingsDlg(ListView& view, QWidget* parent)
    : MNDialog(Help::SaveSettings, parent, Dlg::SaveSettings), mView(view)
{
}

void MNSaveSettingsDlg::SetupWindow()
{
    SetControlText(Question, FillPlaceholders(ControlText(Question), {DefaultsSectionOf(mView.GetType())}));
    Control<QLabel>(ViewIcon).setPixmap(mView.Window().windowIcon().pixmap(kIconSize, devicePixelRatioF()));
}

bool MNSaveSettingsDlg::CanClose()
{
    const QString section = DefaultsSectionOf(mView.GetType());
    ReleaseSavedSearch(section);
    // The dialog stays open when the write fails, so the user can try again or cancel.
    return Check(mView.WriteToIni(section, IsChecked(IncludeSearch)), LoadString(Str::SavingViewDefaults));
}
