// Shows a long list of labelled texts through a few rows of a dialog, each a label and an edit,
// moved by a scroll bar. What the user types stays with its item when the rows move on.
#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollBar;

struct RVFieldScrollerItem
{
    int id;
    QString label;
    QString text;
};

class RVFieldScroller : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        QLabel* label;
        QLineEdit* edit;
    };

    RVFieldScroller(std::vector<Row> rows, QScrollBar& scrollBar);

    void AddItem(int id, const QString& label, const QString& text);
    /// The text of the first item with that id, as the user has left it.
    std::optional<QString> GetItem(int id);

    /// Fills the rows and sets the scroll bar's range. Call it once the items are added.
    void SendDataToUI();

private:
    void EvVScroll(int top);
    void getDataFromUI();
    int RowCount() const { return static_cast<int>(mRows.size()); }
    int ItemCount() const { return static_cast<int>(mItems.size()); }

    std::vector<Row> mRows;
    QScrollBar& mScrollBar;
    std::vector<RVFieldScrollerItem> mItems;
    int mTop = 0;
    int mRowsFilled = 0;
};
