// Two lists of a dialog, "available" and "used", and the two buttons that move items between them. A double click
// moves an item too, and the used list is put in order by dragging. The mover connects itself to the controls.
#pragma once

#include <QObject>

class MNDialog;
class QAbstractButton;
class QListWidget;

/// Control ids. The used list is a DragList of the template.
struct MoverIds
{
    int available;
    int used;
    int add;
    int remove;
};

class MNMoverLists : public QObject
{
    Q_OBJECT

public:
    MNMoverLists(MNDialog& dialog, const MoverIds& ids);

    /// Each moves its list's selected item to the end of the other list.
    virtual void CmHandleAddButton();
    virtual void CmHandleDelButton();

protected:
    QListWidget& AvailableList() const { return mAvailable; }
    QListWidget& UsedList() const { return mUsed; }

private:
    void Connect(QListWidget& list, QAbstractButton& button, void (MNMoverLists::*move)());

    QListWidget& mAvailable;
    QListWidget& mUsed;
};
