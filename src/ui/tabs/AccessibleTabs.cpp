/*
 * Presents a tab strip to screen readers as a list object with one child for each tab. The
 * children keep no copy of a caption, place or selection but ask the strip each time, so they
 * follow its changes. TabStrip installs the interfaces from its constructor and reports a new
 * current tab through AnnounceCurrentTab, which sends the events on behalf of the children.
 */
#include "ui/tabs/AccessibleTabs.h"

#include "res/Strings.h"
#include "ui/AccessibleParts.h"
#include "ui/tabs/TabStrip.h"

#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// One tab, known by its strip and index. A screen reader may still hold it when the tab or the
// strip is gone, so the strip may be null and the index past the end; validity is tested before a
// caption or place is read.
class AccessibleTab : public AccessiblePart<TabStrip>, public QAccessibleActionInterface
{
public:
    using AccessiblePart::AccessiblePart;

    bool isValid() const override { return Widget() && Index() < Widget()->Count(); }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? WithoutMnemonic(Caption()) : QString();
    }

    QRect rect() const override { return isValid() ? OnScreen(Widget()->TabRect(Index())) : QRect(); }

    QAccessible::State state() const override
    {
        const TabStrip* strip = Widget();
        QAccessible::State result;
        result.invalid = !isValid();
        result.selectable = true;
        result.focusable = strip && strip->focusPolicy() != Qt::NoFocus;
        result.invisible = !strip || !strip->isVisible();
        result.selected = isValid() && strip->GetCurTab() == Index();
        // Relies on the line above: a selected tab is a valid one, so the strip is not null here.
        result.focused = result.selected && strip->hasFocus();
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases, and the cast picks the address of the action part before the
        // type is lost in void*. Returning plain `this` would hand out the wrong part.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction() || !isValid())
            return {};
        // The Alt key comes from the caption itself: "&Page" gives Alt+P, and a caption without a
        // mark gives no binding.
        const QKeySequence key = QKeySequence::mnemonic(Caption());
        return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
    }

    // As a key on the strip picks a tab: the focus stays where it is.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            Widget()->Choose(Index(), TabChoice::Stepped);
    }

private:
    const QString& Caption() const { return Widget()->Tab(Index()).caption; }
};

class AccessibleTabStrip : public QAccessibleWidget
{
public:
    explicit AccessibleTabStrip(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    int childCount() const override { return Strip().Count(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return mTabs.IndexOf(child); }

    QAccessibleInterface* child(int index) const override
    {
        if (index >= childCount())
            return nullptr;
        return mTabs.At(index, [this](int tab) { return new AccessibleTab(&Strip(), tab); });
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates, while TabRect answers in those of the strip.
        const QPoint point = Strip().mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index) {
            if (Strip().TabRect(index).contains(point))
                return child(index);
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // The keyboard focus belongs to the strip as a whole, so the current tab stands for it.
        return Strip().hasFocus() ? child(Strip().GetCurTab()) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value of the list is the name of its current tab. An empty strip has a current index
        // of 0 but no child there, so the count is tested before the child is used.
        if (kind == QAccessible::Value && childCount() > 0)
            return child(Strip().GetCurTab())->text(QAccessible::Name);
        return QAccessibleWidget::text(kind);
    }

private:
    TabStrip& Strip() const { return static_cast<TabStrip&>(*widget()); }

    AccessibleParts<AccessibleTab> mTabs;
};

} // namespace

void MakeTabStripsAccessible()
{
    InstallAccessibleInterface<TabStrip, AccessibleTabStrip>();
    AnnounceFocusedParts();
}

void AnnounceCurrentTab(TabStrip& strip, int previous)
{
    if (!QAccessible::isActive())
        return;
    // An event must name a child that exists, so a previous index outside the strip is passed
    // over.
    if (previous >= 0 && previous < strip.Count())
        AnnouncePart(strip, QAccessible::SelectionRemove, previous);
    AnnouncePart(strip, QAccessible::Selection, strip.GetCurTab());
    // Without this test a change made by the program would draw the reader away from the control
    // that really has the focus.
    if (strip.hasFocus())
        AnnouncePart(strip, QAccessible::Focus, strip.GetCurTab());
}
