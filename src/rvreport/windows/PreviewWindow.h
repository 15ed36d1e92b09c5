// The preview: the sheets of a job as they will print. It is accepted when the user chooses Print.
#pragma once

#include "res/Strings.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class Document;
class SheetView;

class PreviewWindow final : public QDialog
{
public:
    PreviewWindow(QWidget* parent, const Document& document);

private:
    QPushButton* AddButton(QBoxLayout& bar, const char* name, StrId text, std::function<void()> action);
    void AddKey(const QKeySequence& key, std::function<void()> action);
    void ZoomBy(int steps);
    void UpdateControls();

    const Document& mDocument;
    SheetView* mView;
    QLabel* mPosition;
    QPushButton* mPrevious;
    QPushButton* mNext;
    QPushButton* mZoomIn;
    QPushButton* mZoomOut;
};
