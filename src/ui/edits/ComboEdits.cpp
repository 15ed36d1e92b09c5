/*
 * Builds combo boxes that can be typed into, and a priority box whose list entries and shown text
 * both come from PriorityText, so that Initialize can find the current priority by its text and
 * GetValue can parse a picked or a typed one alike.
 */
#include "ui/edits/ComboEdits.h"

#include "res/Strings.h"
#include "res/ids/Edits.h"
#include "rvdb/format/NumberFormat.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/Edit.h"

#include <array>

namespace {

constexpr int kMaxPriorityChars = 4;
constexpr std::array kListedPriorities = {
    kPriorityHigh, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, kPriorityLow, kPriorityNone};

QString PriorityText(int priority)
{
    if (priority < kPriorityHigh || priority > kPriorityNone)
        return {};
    return priority > kPriorityLow ? LoadString(Str::NoValueWord) : RvdbFormatPriority(priority);
}

} // namespace

RVComboBox::RVComboBox(QWidget* parent, int maxChars, Capitals capitals) : QComboBox(parent)
{
    setLineEdit(new MNEdit(this, maxChars, FieldType::Text, capitals));
    // Comes after setLineEdit, which makes the box editable and gives it Qt's default completer.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
}

MNPriorityEdit::MNPriorityEdit(QWidget* parent) : RVComboBox(parent, kMaxPriorityChars) {}

void MNPriorityEdit::Initialize(int priority)
{
    clear();
    for (const int listed : kListedPriorities)
        addItem(PriorityText(listed));
    RVGdi::SetCBToExactSize(*this, count());

    const QString text = PriorityText(priority);
    setCurrentIndex(findText(text));
    // A priority on the scale but not in the list has index -1, which clears the text, so the text
    // is set last.
    setEditText(text);
}

std::optional<int> MNPriorityEdit::GetValue(ZeroDigit zeroDigit) const
{
    return ParsePriority(currentText(), zeroDigit);
}
