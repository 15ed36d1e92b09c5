// What the two tab strips share: the tabs, the current one, and choosing by mouse and keyboard.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

/// A colour that is not set stands for the strip's default.
struct TabRecord
{
    QString caption;
    QColor background = {};
    QColor textColor = {};
};

enum class TabChoice {
    Picked,  ///< by a click or a shortcut: the page should take the focus
    Stepped, ///< by a key on the strip itself, which keeps the focus
};

class TabStrip : public QWidget
{
    Q_OBJECT

public:
    int Count() const { return static_cast<int>(mTabs.size()); }
    const TabRecord& Tab(int index) const { return mTabs.at(index); }
    virtual QRect TabRect(int index) const = 0;

    int GetCurTab() const { return mCurrent; }
    void SetCurTab(int index);
    void SetText(int index, const QString& caption);
    void InvalidateTabs() { update(); }
    /// As the user picks a tab: it becomes the current one, and TabChosen tells of it.
    void Choose(int index, TabChoice choice);

signals:
    /// Only for the user's choice, and also when that is the current tab again.
    void TabChosen(int index, TabChoice choice);

protected:
    explicit TabStrip(QWidget* parent);

    void SetTabs(std::vector<TabRecord> tabs);
    /// Null for an index that names no tab.
    TabRecord* FindTab(int index);
    /// The tab that lies `steps` from the current one, going round at the ends.
    int Neighbour(int steps) const;
    void DrawFocus(QPainter& painter, const QRect& rect) const;
    virtual void CaptionsChanged() {}

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<int> TabForKey(int key) const;

    std::vector<TabRecord> mTabs;
    int mCurrent = 0;
};
