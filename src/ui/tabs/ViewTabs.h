// The index tabs down the right edge of a list view, like those cut into an address book.
#pragma once

#include "ui/tabs/TabStrip.h"

class MNViewTabsControl : public TabStrip
{
    Q_OBJECT

public:
    explicit MNViewTabsControl(QWidget* parent = nullptr);

    /// Colours that are not set become the window and window-text colours.
    void Initialize(std::vector<TabRecord> tabs);

    void SetBkColor(int index, const QColor& color);
    void SetTextColor(int index, const QColor& color);
    /// The colour behind the tabs.
    void SetBookColor(const QColor& color);

    QRect TabRect(int index) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What is drawn as one tab.
    struct Face
    {
        int tab = 0; ///< whose colours it has
        QRect rect = {};
        QString caption = {};
    };

    int TabsPerFace() const;
    int FaceOf(int index) const;
    QRect FaceRect(int face) const;
    std::vector<Face> Faces() const;
    QFont FittingFont(const std::vector<Face>& faces) const;
    void DrawFace(QPainter& painter, const Face& face) const;

    QColor mBookColor;
};
