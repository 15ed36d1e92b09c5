// A button that shows a sheet of paper, as the report library draws it.
#pragma once

#include "rvreport/ReportRecords.h"
#include "ui/buttons/SmartButton.h"

#include <optional>

// Keeps the values last given to ShowPaper, because painting happens later; until then it shows
// the upright front of plain paper.
class PaperHandlingSmartButton : public RVSmartButton
{
    Q_OBJECT

public:
    struct TestPage
    {
        int pass;
        int sheet;
    };

    explicit PaperHandlingSmartButton(QWidget* parent);

    void ShowPaper(PageFormat paper, PaperPicture picture, std::optional<TestPage> testPage = {});

    QSize sizeHint() const override;
    // Equal to the hint, so that a layout has no smaller size to fall back on.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled) override;

private:
    int CaptionHeight() const;

    PageFormat mPaper = PageFormat::PlainPaper;
    PaperPicture mPicture = PaperPicture::FrontUpright;
    // While this is empty, the paper is drawn without a test page on it.
    std::optional<TestPage> mTestPage;
};
