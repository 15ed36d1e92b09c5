// A dialog inside which things are dragged from one control to another. The dialog follows the mouse, asks the source
// for the data, lets the targets choose the cursor, and tells the source how the drag ended.
#pragma once

#include "res/Ids.h"
#include "rvos/Status.h"
#include "ui/Dialog.h"

#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

class RVDragNDropDialog;

enum class DropLocation {
    Accepted,
    Outside, ///< over no target that wanted the data
    Refused, ///< by the target's DropAcceptor, or the drag was broken off
};

/// The base of what is dragged.
struct RVDialogDragNDropData
{
    virtual ~RVDialogDragNDropData() = default;

    /// Dropping the data outside every target removes it from its source, and the cursor says so.
    bool removedOutside = false;
};

/// Sources and targets register themselves and must last as long as the dialog is open. Points are on the screen.
class RVDragNDropChildSource
{
public:
    RVDragNDropChildSource(RVDragNDropDialog& dialog, QWidget& control);
    virtual ~RVDragNDropChildSource() = default;
    Q_DISABLE_COPY_MOVE(RVDragNDropChildSource)

    /// Null when no drag starts at that point.
    virtual std::unique_ptr<RVDialogDragNDropData> DragNDropData(QPoint /*point*/) { return nullptr; }
    virtual void DragNDropDataDropped(const RVDialogDragNDropData& /*data*/, DropLocation /*location*/) {}
};

class RVDragNDropChildTarget
{
public:
    RVDragNDropChildTarget(RVDragNDropDialog& dialog, QWidget& control);
    virtual ~RVDragNDropChildTarget() = default;
    Q_DISABLE_COPY_MOVE(RVDragNDropChildTarget)

    /// The cursor to show if the target would take the data at that point.
    virtual std::optional<CursorId> WantDragNDropData(const RVDialogDragNDropData& data, QPoint point) = 0;
    virtual Status DropAcceptor(const RVDialogDragNDropData& data, QPoint point) = 0;
};

class RVDragNDropDialog : public MNDialog
{
    Q_OBJECT

public:
    RVDragNDropDialog(HelpId help, QWidget* parent, DlgId id);
    ~RVDragNDropDialog() override;

    void RegisterSource(RVDragNDropChildSource& source, QWidget& control);
    void RegisterTarget(RVDragNDropChildTarget& target, QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Child>
    struct Registration
    {
        Child* child;
        QWidget* control;
    };

    struct Drag
    {
        RVDragNDropChildSource* source;
        std::unique_ptr<RVDialogDragNDropData> data;
    };

    struct Offer
    {
        RVDragNDropChildTarget* target; ///< null when none wants the data
        CursorId cursor;
    };

    /// Each returns whether the event belonged to a drag.
    bool EvLButtonDown(const QObject& control, QPoint point);
    bool EvMouseMove(QPoint point);
    bool EvLButtonUp(QPoint point);

    Offer OfferAt(QPoint point) const;
    void EndDrag(DropLocation location);

    std::vector<Registration<RVDragNDropChildSource>> mSources;
    std::vector<Registration<RVDragNDropChildTarget>> mTargets;
    std::optional<Drag> mDrag;
};
