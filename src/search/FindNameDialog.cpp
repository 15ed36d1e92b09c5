#include "search/FindNameDialog.h"

#include "res/Strings.h"
#include "res/ids/Search.h"
#include "res/ids/Shell.h"
#include "ui/drawing/Gdi.h"

#include <QComboBox>

#include <map>

namespace {

constexpr int kHistorySize = 4;

StrId MenuTextOf(IndexId order)
{
    if (order == IndexId::Company)
        return Str::FindOrganizationItem;
    return order == IndexId::Zip ? Str::FindZipCodeItem : Str::FindNameItem;
}

} // namespace

MNFindNameDlg::MNFindNameDlg(QWidget* parent, IndexId order)
    : MNDialog(Help::FindName, parent, Dlg::FindName), mOrder(order)
{
}

void MNFindNameDlg::SetupWindow()
{
    setWindowTitle(WithoutMnemonic(LoadString(MenuTextOf(mOrder)).section(u'\t', 0, 0)).remove(u'.'));
    auto& combo = Control<QComboBox>(find_name::Name);
    combo.addItems(History());
    combo.setCurrentIndex(-1);
    RVGdi::SetCBToExactSize(combo, kHistorySize);
    FocusControl(find_name::Name);
}

bool MNFindNameDlg::CanClose()
{
    mText = ControlText(find_name::Name);
    if (!mText.isEmpty()) {
        QStringList& history = History();
        history.removeOne(mText);
        history.prepend(mText);
        history = history.mid(0, kHistorySize);
    }
    return true;
}

QStringList& MNFindNameDlg::History() const
{
    static std::map<IndexId, QStringList> histories;
    return histories[mOrder];
}
