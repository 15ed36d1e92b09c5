/*
 * Helpers that the groups of controls in the entry editor share: when to parse a field, how to
 * treat one left unchanged, and how to set up buttons and the tab order. They reach the controls
 * by id through the editor.
 */
#include "entry/EditorPart.h"

#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "ui/buttons/SmartButton.h"

bool EditorPart::ShouldParseOnLeaving(const QWidget* next) const
{
    if (!next || next == &mEditor || next->window() != &mEditor)
        return false;
    const int id = ControlId(*next);
    return id != Ctl::Ok && id != Ctl::Cancel && id != entry_editor::AddAnother && id != entry_editor::Duplicate;
}

bool EditorPart::ReadsUnchanged(int id) const
{
    const auto reads = [&](StrId word) {
        return mEditor.ControlText(id).compare(LoadString(word), Qt::CaseInsensitive) == 0;
    };
    // Outside a Multiple Modify the same words are ordinary input, so they are not taken as a sign
    // there.
    return Changes() && (reads(Str::EditorUnchanged) || reads(Str::EditorChanged));
}

void EditorPart::ShowUnchanged(int id)
{
    mEditor.SetControlText(id, LoadString(Str::EditorUnchanged));
}

// A number that was stored without an area code must not gain the user's just by being looked at.
void EditorPart::ReadPhoneNumber(int id, PhoneRow& row) const
{
    if (const QString text = mEditor.ControlText(id); text != RvdbFormatPhoneNumber(row))
        RvdbParsePhoneNumber(row, Database().User(), text);
}

void EditorPart::Latch(int id, bool latched)
{
    if (auto* button = mEditor.FindControl<RVSmartButton>(id))
        button->ChangeState(latched);
}

void EditorPart::OrderPage(std::vector<int> edits, const std::vector<int>& buttons)
{
    edits.insert(edits.end(), buttons.begin(), buttons.end());
    // The chain starts at the tabs, and each control follows the one before: edits 1 and 2 with
    // button 9 give tabs, 1, 2, 9.
    QWidget* previous = &mEditor.Control(entry_editor::Tabs);
    for (const int id : edits) {
        QWidget* next = &mEditor.Control(id);
        QWidget::setTabOrder(std::exchange(previous, next), next);
    }
}

QString AsCaption(QString text)
{
    return text.replace(u'&', u"&&"_qs);
}
