// One laid-out page: a list of texts, rules and bars. Preview, paper and PDF all draw it through Paint.
#pragma once

#include "rvreport/layout/JobFont.h"

#include <QLine>

#include <vector>

class QPainter;

enum class Ink { Black, Gray };

class ReportPage
{
public:
    /// `at.y()` is the top of the line; `at.x()` its left end, right end or middle.
    void AddText(QPoint at, const QString& text, const JobFont& font, Justification alignment = Justification::Left,
                 Ink ink = Ink::Black, const QRect& clip = {});
    void AddRule(const QLine& line, int thickness = kHairline, Ink ink = Ink::Black);
    void AddLeader(const QLine& line);
    void AddFrame(const QRect& rect);
    void AddBar(const QRect& rect);
    /// Takes over everything on `part`, moved by `offset`.
    void Append(ReportPage&& part, QPoint offset);

    void Paint(QPainter& painter) const;

    static constexpr int kHairline = 6;

private:
    struct Text
    {
        QPoint baseline;
        QString text;
        const JobFont* font;
        Ink ink;
        QRect clip;
    };

    struct Rule
    {
        QLine line;
        int thickness;
        Ink ink;
        bool dotted;
    };

    void PaintRules(QPainter& painter) const;
    void PaintTexts(QPainter& painter) const;

    std::vector<Text> mTexts;
    std::vector<Rule> mRules;
    std::vector<QRect> mBars;
};
