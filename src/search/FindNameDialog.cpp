/*
 * Takes the text to look for in the address list and offers the latest entries made for the same
 * sort order. The histories are static, so they outlast the dialog and last until the program
 * ends.
 */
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
    // The caption is made from the menu item: a text like "Find &Name...\tF5" loses the shortcut
    // after the tab, the mnemonic mark and the dots, leaving "Find Name".
    setWindowTitle(WithoutMnemonic(LoadString(MenuTextOf(mOrder)).section(u'\t', 0, 0)).remove(u'.'));
    auto& combo = Control<QComboBox>(find_name::Name);
    for (const QString& text : History())
        if (!text.isEmpty())
            combo.addItem(text);
    combo.setCurrentIndex(-1);
    RVGdi::SetCBToExactSize(combo, kHistorySize);
    FocusControl(find_name::Name);
}

bool MNFindNameDlg::CanClose()
{
    // Every OK is remembered, an empty text too: it takes the first place like any other.
    mText = ControlText(find_name::Name);
    QStringList& history = History();
    // With A B C D stored, typing C gives C A B D, since removing the old C has already made room.
    // Typing E drops D and gives E A B C.
    if (!history.removeOne(mText) && history.size() == kHistorySize)
        history.removeLast();
    history.prepend(mText);
    return true;
}

QStringList& MNFindNameDlg::History() const
{
    // The map creates an empty list the first time an order is asked for.
    static std::map<IndexId, QStringList> histories;
    return histories[mOrder];
}
