/*
 * Carries out drags between a dialog's controls with plain mouse events, not with Qt's own drag
 * and drop. A filter on the source controls starts a drag on a left press, updates the cursor on
 * moves and drops on release. While mDrag is set, one override cursor belongs to the drag, and
 * EndDrag or the destructor takes it off again.
 */
#include "ui/DragNDropDialog.h"

#include "platform/Pictures.h"
#include "res/ids/Pictures.h"
#include "ui/drawing/Gdi.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

RVDragNDropChildSource::RVDragNDropChildSource(RVDragNDropDialog& dialog, QWidget& control)
{
    // The derived part of the source is not constructed yet, so its address may be stored here but
    // its overrides cannot be called.
    dialog.RegisterSource(*this, control);
}

RVDragNDropChildTarget::RVDragNDropChildTarget(RVDragNDropDialog& dialog, QWidget& control)
{
    dialog.RegisterTarget(*this, control);
}

RVDragNDropDialog::RVDragNDropDialog(HelpId help, QWidget* parent, DlgId id) : MNDialog(help, parent, id)
{
    // A dialog that ends in the middle of a drag still tells the source and gives the cursor back.
    connect(this, &QDialog::finished, this, [this] { EndDrag(DropLocation::Refused); });
}

RVDragNDropDialog::~RVDragNDropDialog()
{
    for (const auto& source : mSources)
        source.control->removeEventFilter(this);
    // Only the cursor is put back here; the source is not called from the destructor.
    if (mDrag)
        QGuiApplication::restoreOverrideCursor();
}

// The control that was pressed gets every mouse event until the release, so watching the sources is enough.
void RVDragNDropDialog::RegisterSource(RVDragNDropChildSource& source, QWidget& control)
{
    mSources.push_back({&source, &control});
    control.installEventFilter(this);
}

void RVDragNDropDialog::RegisterTarget(RVDragNDropChildTarget& target, QWidget& control)
{
    mTargets.push_back({&target, &control});
}

bool RVDragNDropDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
        const QPoint point = mouse->globalPosition().toPoint();
        if (mouse->isBeginEvent() && mouse->button() == Qt::LeftButton)
            return EvLButtonDown(*watched, point);
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            return EvLButtonUp(point);
        if (event->type() == QEvent::MouseMove)
            return EvMouseMove(point);
    }
    return MNDialog::eventFilter(watched, event);
}

bool RVDragNDropDialog::EvLButtonDown(const QObject& control, QPoint point)
{
    EndDrag(DropLocation::Refused); // one whose release went astray

    const auto source = std::ranges::find_if(mSources, [&](const auto& each) { return each.control == &control; });
    auto data = source != mSources.end() ? source->child->DragNDropData(point) : nullptr;
    // Without data the press is not swallowed, and the control handles it as an ordinary click.
    if (!data)
        return false;

    mDrag = Drag{source->child, std::move(data)};
    // Pushed at once because changeOverrideCursor, used on each move, has no effect unless an
    // override cursor is set.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    return true;
}

bool RVDragNDropDialog::EvMouseMove(QPoint point)
{
    if (mDrag)
        QGuiApplication::changeOverrideCursor(LoadCursor(OfferAt(point).cursor));
    return mDrag.has_value();
}

bool RVDragNDropDialog::EvLButtonUp(QPoint point)
{
    if (!mDrag)
        return false;

    // The target is asked again at the point of release, so the last mouse move does not decide
    // the drop. A target that declines counts as Outside; Refused is for one that wanted the data
    // and then failed.
    if (RVDragNDropChildTarget* target = OfferAt(point).target)
        EndDrag(Failed(target->DropAcceptor(*mDrag->data, point)) ? DropLocation::Refused : DropLocation::Accepted);
    else
        EndDrag(DropLocation::Outside);
    return true;
}

RVDragNDropDialog::Offer RVDragNDropDialog::OfferAt(QPoint point) const
{
    // Only the first target under the point is asked: when it does not want the data, there is no drop.
    const auto under = std::ranges::find_if(mTargets, [&](const auto& each) {
        // The control's rectangle is converted because the point is in screen coordinates.
        return RVGdi::ClientToScreenRect(*each.control, each.control->rect()).contains(point);
    });
    if (under != mTargets.end()) {
        if (const auto cursor = under->child->WantDragNDropData(*mDrag->data, point))
            return {under->child, *cursor};
    }
    // Reads mDrag unchecked, so callers must make sure that a drag is on.
    return {nullptr, mDrag->data->removedOutside ? Cursor::RemoveField : Cursor::NoDrop};
}

void RVDragNDropDialog::EndDrag(DropLocation location)
{
    // Emptying mDrag first makes a second call, even one from within the source's callback, do
    // nothing. The data dies at the end of this block, so the source must not keep the reference.
    if (const auto drag = std::exchange(mDrag, std::nullopt)) {
        QGuiApplication::restoreOverrideCursor();
        drag->source->DragNDropDataDropped(*drag->data, location);
    }
}
