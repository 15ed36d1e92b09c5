// A list whose items are a picture with a caption below it.
#pragma once

#include "res/Ids.h"
#include "ui/drawing/Bitmap.h"

#include <QListWidget>

class MNODListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit MNODListBox(QWidget* parent = nullptr);

    void AddItem(const QString& caption, const MNBitmap& picture);
    void AddItem(const QString& caption, BmpId picture);
    /// False, and nothing is added, when there is no such string.
    bool AddItem(StrId caption, BmpId picture);
    /// False when there is no such item.
    bool DeleteItem(int index);

    /// The colour that is left out of pictures without a transparency of their own; white at first.
    QColor KeyColor() const { return mKeyColor; }
    void SetKeyColor(const QColor& color);

private:
    QColor mKeyColor;
};
