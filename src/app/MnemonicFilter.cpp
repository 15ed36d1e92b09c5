#include "app/MnemonicFilter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

/// Qt would click a tenth of a second later, by when a quick Enter has closed the dialog without the choice.
bool ClickAtOnce(QObject* watched, const QShortcutEvent& shortcut)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || shortcut.isAmbiguous())
        return false;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus();
    button->click();
    return true;
}

/// Qt hands an unclaimed letter on as text, which an edit would type over its selection and a list would search for.
/// Menus need that text to find their own mnemonics.
bool SendWithoutText(QObject* watched, const QKeyEvent& key)
{
    const bool isControl =
        watched->isWidgetType() && !qobject_cast<QMenu*>(watched) && !qobject_cast<QMenuBar*>(watched);
    if (!isControl || !key.modifiers().testFlag(Qt::AltModifier) || key.text().isEmpty())
        return false;
    QKeyEvent bare(QEvent::KeyPress, key.key(), key.modifiers(), {}, key.isAutoRepeat());
    QCoreApplication::sendEvent(watched, &bare);
    return true;
}

} // namespace

MnemonicFilter::MnemonicFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool MnemonicFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        return ClickAtOnce(watched, *static_cast<QShortcutEvent*>(event));
    case QEvent::KeyPress:
        return SendWithoutText(watched, *static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}
