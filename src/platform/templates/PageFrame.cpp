/*
 * Shows one page template at a time and keeps room for the largest. The constructor measures the
 * pages it is given, ShowPage removes the old page before it builds the next, and sizeHint starts
 * from the measured size, so moving between those pages does not resize the dialog.
 */
#include "platform/templates/PageFrame.h"

#include "platform/templates/ControlKind.h"
#include "platform/templates/TemplateBuilder.h"

#include <QBoxLayout>

#include <map>
#include <utility>

namespace {

const ControlKind kKind{tpl::Frame::kKind,
                        [](const tpl::Node& node, QWidget* parent) { return new PageFrame(node.pages, parent); }};

QSize SizeOfPage(DlgId id)
{
    // Kept as long as the program runs, so a page is built for measuring once, however many frames
    // list it. An unknown id gives QSize(), which is -1 by -1 and leaves the maximum as it was.
    static std::map<DlgId, QSize> measured;
    const DialogTemplate* page = AllDialogs().Find(id);
    if (page && !measured.contains(id)) {
        QWidget sample;
        BuildControls(page->root, sample);
        measured[id] = sample.sizeHint();
    }
    return page ? measured[id] : QSize();
}

/// Qt orders only widgets that can take the focus, so a frame, which just marks a place, can for the moment.
void ChainTabOrder(const QWidgetList& widgets)
{
    const auto setFramePolicy = [&](Qt::FocusPolicy policy) {
        for (QWidget* widget : widgets) {
            if (qobject_cast<PageFrame*>(widget))
                widget->setFocusPolicy(policy);
        }
    };
    setFramePolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    setFramePolicy(Qt::NoFocus);
}

} // namespace

PageFrame::PageFrame(const std::vector<DlgId>& pages, QWidget* parent) : QFrame(parent)
{
    for (const DlgId page : pages)
        mLargestPage = mLargestPage.expandedTo(SizeOfPage(page));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
}

void PageFrame::ShowPage(const DialogTemplate& page)
{
    RemovePage();
    mPage = new QWidget(this);
    mPage->setObjectName(QString("page %1").arg(ToInt(page.id)));
    ChainTabOrder(QWidgetList{this} + BuildControls(page.root, *mPage));
    layout()->addWidget(mPage);
    mPage->show();
}

void PageFrame::RemovePage()
{
    QWidget* page = std::exchange(mPage, nullptr);
    if (!page)
        return;

    // The page lives on until deleteLater takes effect. Without object names its controls cannot
    // be found by FindControl in place of new ones with the same ids, and with signals blocked,
    // hiding them calls no handlers.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        control->setObjectName({});
        control->blockSignals(true);
    }
    layout()->removeWidget(page);
    page->hide();
    page->deleteLater();
}

QSize PageFrame::sizeHint() const
{
    // Pages of 300 by 200 and 250 by 240 give 300 by 240.
    const QSize content = mPage ? mLargestPage.expandedTo(mPage->sizeHint()) : mLargestPage;
    return content.grownBy(contentsMargins());
}
