// Lets dialog templates hold the typed fields.
#include "platform/templates/ControlKind.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/EditControls.h"
#include "ui/edits/ComboEdits.h"
#include "ui/edits/DateEdit.h"
#include "ui/edits/SpinEdit.h"
#include "ui/edits/TimeEdit.h"

namespace {

Capitals CapitalsOf(const tpl::Node& node)
{
    // A node without this argument yields a default Capitals, with which MNEdit installs no
    // capitaliser.
    return node.args.value(tpl::Caps::kName).value<Capitals>();
}

// Characters sets the width on the screen and not the limit on typing, which the widget's own
// constructor sets: MNRealEdit is 8 characters wide but takes 14.
template <typename Widget, int Characters>
QWidget* MakeField(const tpl::Node& node, QWidget* parent)
{
    // The borders, and room for the caret.
    constexpr int kPadding = 10;
    auto* field = new Widget(parent);
    // A width from the template or the wish to grow wins over this one, which is measured for the
    // field itself.
    if (!node.width && !node.Has(tpl::Grows))
        field->setFixedWidth(WidthOfCharacters(*field, Characters) + kPadding);
    return field;
}

QWidget* MakeTextEdit(const tpl::Node& node, QWidget* parent)
{
    return new MNEdit(parent, node.limit, FieldType::Text, CapitalsOf(node));
}

QWidget* MakePhoneEdit(const tpl::Node& node, QWidget* parent)
{
    return new MNPhoneEdit(parent, node.limit);
}

QWidget* MakeTextCombo(const tpl::Node& node, QWidget* parent)
{
    // The limit and the capitals end up in the MNEdit inside the combo box.
    return new RVComboBox(parent, node.limit, CapitalsOf(node));
}

QWidget* MakeSpinArrows(const tpl::Node& node, QWidget* parent)
{
    // Looks among the controls that the parent already has, so the field must be created before
    // its arrows. It has to be found, as the pointer is dereferenced at once.
    QWidget* edit = FindControl(*parent, node.args.value(tpl::SpinArrows::kEditArg).toInt());
    // The reference cast throws std::bad_cast when the control is not an MNIntEdit.
    return new MNSpinEditCtrl(parent, dynamic_cast<MNIntEdit&>(*edit));
}

const ControlKind kKinds[] = {
    {tpl::TextEdit::kKind, MakeTextEdit},
    {tpl::PhoneEdit::kKind, MakePhoneEdit},
    {tpl::TextCombo::kKind, MakeTextCombo},
    {tpl::IntEdit::kKind, MakeField<MNIntEdit, 5>},
    {tpl::RealEdit::kKind, MakeField<MNRealEdit, 8>},
    {tpl::DurationEdit::kKind, MakeField<MNRealTIEdit, 10>},
    {tpl::DayIntervalEdit::kKind, MakeField<MNIntTIEdit, 11>},
    {tpl::HourIntervalEdit::kKind, MakeField<MNHoursMinTIEdit, 10>},
    {tpl::TimeDateDurationEdit::kKind, MakeField<MNTimeDateDurationEdit, 17>},
    {tpl::DateEdit::kKind, MakeField<MNDateEdit, 17>},
    {tpl::TimeEdit::kKind, MakeField<MNTimeEdit, 9>},
    {tpl::PriorityEdit::kKind, MakeField<MNPriorityEdit, 8>},
    {tpl::Spin::kKind, ControlKind::Plain<MNSpinCtrl>},
    {tpl::SpinArrows::kKind, MakeSpinArrows},
};

} // namespace
