// The scrolling part of the preview, which shows one side of a sheet.
#pragma once

#include <QAbstractScrollArea>

class Document;

class SheetView final : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int kClosestZoom = 3;

    explicit SheetView(const Document& document);

    void ShowSide(int side);
    int Side() const { return mSide; }

    /// 0 shows the whole sheet. The point of the viewport that is named stays where it is.
    void SetZoom(int zoom, QPoint anchor);
    int Zoom() const { return mZoom; }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double Scale() const;
    QRectF SheetRect() const;
    void UpdateScrollBars();

    const Document& mDocument;
    int mSide = 0;
    int mZoom = 0;
    int mWheelDelta = 0;
};
