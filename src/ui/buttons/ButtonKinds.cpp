// Makes the picture buttons of dialog templates.
#include "platform/templates/ControlKind.h"
#include "res/ToolkitControls.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/SpecialButtons.h"

namespace {

// A node without a balloon argument yields Str::None, which lets the button's constructor fall
// back on the picture's own text.
StrId BalloonOf(const tpl::Node& node)
{
    return StrId{node.args.value(tpl::Balloon::kName, ToInt(Str::None)).toInt()};
}

QWidget* Configured(MNSmartButton* button, const tpl::Node& node)
{
    button->setText(node.text);
    button->SetRepeats(node.args.contains(tpl::Repeats::kName));
    // A button with no caption would have no name for a screen reader, so its balloon text,
    // already in the accessible description, serves as the name as well. It also keeps to the size
    // of its picture.
    if (node.text.isEmpty()) {
        button->setAccessibleName(button->accessibleDescription());
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        button->SetDefaultBorder(true);
        SizeCaptionedButton(*button, node);
    }
    return button;
}

// Serves the classes whose constructor takes parent, picture and balloon in that order. A node
// without a picture passes an empty BmpId.
template <typename Button>
QWidget* Make(const tpl::Node& node, QWidget* parent)
{
    return Configured(new Button(parent, node.picture.value_or(BmpId{}), BalloonOf(node)), node);
}

QWidget* MakeSplashButton(const tpl::Node& node, QWidget* parent)
{
    using enum MNSplashButton::Caption;
    const auto caption = node.args.contains(tpl::CaptionBeside::kName) ? Beside : Below;
    auto* button = new MNSplashButton(parent, node.picture.value_or(BmpId{}), caption);
    // Has to come before Configured, which copies the description that SetBalloon sets.
    button->SetBalloon(BalloonOf(node));
    return Configured(button, node);
}

const ControlKind kKinds[] = {
    {tpl::SmartButton::kKind, Make<MNSmartButton>},   {tpl::MenuButton::kKind, Make<MNMenuButton>},
    {tpl::DogearButton::kKind, Make<MNDogearButton>}, {tpl::SetupBarButton::kKind, Make<MNSetupBBarButton>},
    {tpl::SplashButton::kKind, MakeSplashButton},
};

} // namespace
