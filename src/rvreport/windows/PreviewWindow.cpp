/*
 * Shows a document's sides one at a time in a SheetView, with buttons and keys to turn pages and
 * zoom. The view holds the current side and zoom; the window changes them through ShowSide and
 * SetZoom, and the view's Changed signal leads to UpdateControls, which refreshes the position
 * text and the buttons. Print accepts the dialog and Close rejects it, so the printing itself is
 * left to the caller.
 */
#include "rvreport/windows/PreviewWindow.h"

#include "res/ids/Printing.h"
#include "rvreport/sheets/Document.h"
#include "rvreport/windows/SheetView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {

constexpr int kGroupSpacing = 12;
constexpr double kShareOfScreen = 0.9;

} // namespace

PreviewWindow::PreviewWindow(QWidget* parent, const Document& document)
    : QDialog(parent), mDocument(document), mView(new SheetView(document)), mPosition(new QLabel)
{
    setObjectName("PrintPreview");
    setWindowTitle(LoadString(Str::PreviewCaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    mPosition->setObjectName("Position");
    mView->setAccessibleName(windowTitle());

    // Neither checks its bounds, because ShowSide clamps to the first and last side. The keys rely
    // on this, as they stay active at the ends, where the buttons are disabled.
    const auto previous = [this] { mView->ShowSide(mView->Side() - 1); };
    const auto next = [this] { mView->ShowSide(mView->Side() + 1); };
    auto* bar = new QHBoxLayout;
    AddButton(*bar, "Print", Str::PreviewPrint, [this] { accept(); });
    bar->addSpacing(kGroupSpacing);
    mPrevious = AddButton(*bar, "Previous", Str::PreviewPrevious, previous);
    mNext = AddButton(*bar, "Next", Str::PreviewNext, next);
    bar->addSpacing(kGroupSpacing);
    mZoomIn = AddButton(*bar, "ZoomIn", Str::PreviewZoomIn, [this] { ZoomBy(1); });
    mZoomOut = AddButton(*bar, "ZoomOut", Str::PreviewZoomOut, [this] { ZoomBy(-1); });
    bar->addSpacing(kGroupSpacing);
    bar->addWidget(mPosition, 1);
    AddButton(*bar, "Close", Str::PreviewClose, [this] { reject(); });

    // Shortcuts are matched before the focused view sees the key, so Page Up and Page Down turn
    // sides instead of scrolling.
    AddKey(Qt::Key_PageUp, previous);
    AddKey(Qt::Key_PageDown, next);
    AddKey(Qt::Key_Home, [this] { mView->ShowSide(0); });
    AddKey(Qt::Key_End, [this] { mView->ShowSide(mDocument.SideCount() - 1); });
    AddKey(Qt::Key_Plus, [this] { ZoomBy(1); });
    AddKey(Qt::Key_Minus, [this] { ZoomBy(-1); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(mView);
    connect(mView, &SheetView::Changed, this, &PreviewWindow::UpdateControls);
    UpdateControls();
    mView->setFocus();

    // With 1920 by 1080 available, the height is 972 and the width five quarters of that, 1215,
    // rather than 1728.
    const QSize room = screen()->availableSize() * kShareOfScreen;
    resize(std::min(room.width(), room.height() * 5 / 4), room.height());
}

QPushButton* PreviewWindow::AddButton(QBoxLayout& bar, const char* name, StrId text, std::function<void()> action)
{
    auto* button = new QPushButton(LoadString(text));
    button->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default, and Enter would otherwise press one of them.
    button->setAutoDefault(false);
    // A click leaves the focus on the sheet, which the arrow keys scroll.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, std::move(action));
    bar.addWidget(button);
    return button;
}

void PreviewWindow::AddKey(const QKeySequence& key, std::function<void()> action)
{
    connect(new QShortcut(key, this), &QShortcut::activated, this, std::move(action));
}

void PreviewWindow::ZoomBy(int steps)
{
    mView->SetZoom(mView->Zoom() + steps, {mView->viewport()->width() / 2, 0});
}

void PreviewWindow::UpdateControls()
{
    const int side = mView->Side();
    const int count = mDocument.SideCount();
    // Sides count from 0 and sheets from 1, two sides to a sheet: side 3 of 6 is the back of sheet
    // 2 of 3.
    mPosition->setText(mDocument.IsDoubleSided()
                           ? FormatString(side % 2 == 0 ? Str::PreviewFront : Str::PreviewBack, side / 2 + 1, count / 2)
                           : FormatString(Str::PreviewSheet, side + 1, count));
    mView->setAccessibleDescription(mPosition->text());
    mPrevious->setEnabled(side > 0);
    mNext->setEnabled(side + 1 < count);
    mZoomIn->setEnabled(mView->Zoom() < SheetView::kClosestZoom);
    mZoomOut->setEnabled(mView->Zoom() > 0);
}
