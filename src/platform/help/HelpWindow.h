// The help window: the contents and the keyword search at the left, a page at the right.
#pragma once

#include "platform/help/HelpBook.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const HelpBook& book, QWidget* owner);

    void ShowContext(HelpId context);
    void ShowSearch();

    /// The file name of the page that is shown.
    QString CurrentPage() const { return mBrowser->source().fileName(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeContents();
    QWidget* MakeSearch();
    void ListMatches();
    void ShowPage(const QString& fileName);
    void MarkInContents(const QString& fileName);

    const HelpBook& mBook;
    QTabWidget* mTabs = new QTabWidget;
    QTreeWidget* mContents = new QTreeWidget;
    QLineEdit* mKeyword = new QLineEdit;
    QListWidget* mMatches = new QListWidget;
    QTextBrowser* mBrowser;
};
