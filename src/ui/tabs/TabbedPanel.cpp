// The template control that joins a dialog's tabs to a raised panel round their pages.
#include "platform/Colors.h"
#include "platform/templates/ControlKind.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/ToolkitControls.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

constexpr int kMargin = 8;

/// The top edge is the tabs' to draw, since the current tab opens it, unless they are hidden.
class Panel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (y() == 0)
            painter.fillRect(0, 0, width(), 1, Color::White);
        painter.fillRect(0, 0, 1, height(), Color::White);
        painter.fillRect(width() - 2, 0, 1, height(), Color::DarkGray);
        painter.fillRect(1, height() - 2, width() - 1, 1, Color::DarkGray);
        painter.fillRect(width() - 1, 0, 1, height(), Color::Black);
        painter.fillRect(0, height() - 1, width(), 1, Color::Black);
    }
};

QWidget* MakeTabbedPanel(const tpl::Node& node, QWidget* parent)
{
    auto* whole = new QWidget(parent);
    auto* layout = new QVBoxLayout(whole);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeControl(node.children.front(), whole));

    auto* panel = new Panel(whole);
    BuildControls(node.children.back(), *panel);
    panel->layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(panel, 1);
    return whole;
}

const ControlKind kKind{tpl::TabbedPanel::kKind, MakeTabbedPanel};

} // namespace
