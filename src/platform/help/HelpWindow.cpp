/*
 * Builds the help window and keeps the contents tree, the search list and the page browser in
 * step. Choosing an entry in either list leads to ShowPage, which sets the browser's source; the
 * browser takes the text from the book and reports the change, whereupon the page is spaced out
 * and marked in the tree. Links and the Back button reach the tree by the same signal. The book is
 * held by reference and must outlive the window.
 */
#include "platform/help/HelpWindow.h"

#include "res/Strings.h"
#include "res/ids/Common.h"

#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextTable>

namespace {

constexpr QSize kWindowSize{860, 600};
constexpr QSize kFrameAllowance{16, 40}; // room for the border and title bar that the window manager adds
constexpr int kListWidth = 250;
constexpr int kPageMargin = 14;
constexpr int kTableGap = 8;
constexpr int kCellPadding = 4;
constexpr int kFileNameRole = Qt::UserRole;

/// Reads its pages from the book, so that the links between them and the way back work by themselves.
class PageBrowser : public QTextBrowser
{
public:
    explicit PageBrowser(const HelpBook& book) : mBook(book)
    {
        QFont pageFont = font();
        pageFont.setPointSize(pageFont.pointSize() + 1);
        setFont(pageFont);
        setAccessibleName(LoadString(Str::HelpPageText));
    }

    // Only the file name of the URL counts. For a name that the book lacks, the invalid QVariant
    // tells the browser that there is nothing to load.
    QVariant loadResource(int /*type*/, const QUrl& name) override
    {
        const HelpPage* page = mBook.FindFile(name.fileName());
        return page ? page->markdown : QVariant();
    }

private:
    const HelpBook& mBook;
};

/// Markdown arrives with its headings hard against the text above and its tables cramped.
void SpaceOut(QTextDocument& document)
{
    document.setDocumentMargin(kPageMargin);
    // Starts at the second block, so a heading that opens the page gets no extra space above it.
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        if (QTextBlockFormat format = block.blockFormat(); format.headingLevel() > 0) {
            format.setTopMargin(kPageMargin);
            QTextCursor(block).setBlockFormat(format);
        }
    }
    // In Qt's document model a table is a frame. This reaches the tables that lie directly in the
    // root frame.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setTopMargin(kTableGap);
            format.setCellPadding(kCellPadding);
            format.setBorderCollapse(true);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::lightGray);
            table->setFormat(format);
        }
    }
}

} // namespace

HelpWindow::HelpWindow(const HelpBook& book, QWidget* owner)
    : QWidget(owner, Qt::Window), mBook(book), mBrowser(new PageBrowser(book))
{
    setWindowTitle(LoadString(Str::HelpTitle));
    // Help left open does not keep the program running after its other windows have closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Left to itself, the window manager may put part of it below the screen's edge.
    const QRect room = screen()->availableGeometry();
    // Where 800 x 600 is available, the window becomes 784 x 560.
    resize(kWindowSize.boundedTo(room.size() - kFrameAllowance));
    // Centres the window together with its frame. With 1920 x 1080 available from (0, 0), the
    // full-sized window goes to (522, 220).
    move(room.center() - QRect(QPoint(), size() + kFrameAllowance).center());
    // A finished dialog may be hidden rather than destroyed, so its help is closed explicitly.
    if (auto* dialog = qobject_cast<QDialog*>(owner))
        connect(dialog, &QDialog::finished, this, &QWidget::close);

    mTabs->addTab(MakeContents(), LoadString(Str::HelpContentsTab));
    mTabs->addTab(MakeSearch(), LoadString(Str::HelpSearchTab));
    connect(mTabs, &QTabWidget::currentChanged, this, [this] {
        // The keyword field's parent is the search page that MakeSearch built, which saves keeping
        // a member for it.
        if (mTabs->currentWidget() == mKeyword->parentWidget())
            mKeyword->setFocus();
    });
    // On a row of its own above the tabs: as the tabs' corner widget it is cut to their height.
    auto* back = new QPushButton(LoadString(Str::HelpBack));
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, mBrowser, &QTextBrowser::backward);
    connect(mBrowser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    // Loading builds the document anew from Markdown, so the spacing has to be applied after each
    // change of page, steps back included.
    connect(mBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
        SpaceOut(*mBrowser->document());
        MarkInContents(page.fileName()); // The browser's own source is still the page before.
    });

    auto* splitter = new QSplitter;
    splitter->addWidget(mTabs);
    splitter->addWidget(mBrowser);
    splitter->setSizes({kListWidth, kWindowSize.width() - kListWidth});
    // Extra width goes to the page, while the lists keep theirs.
    splitter->setStretchFactor(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
}

void HelpWindow::ShowContext(HelpId context)
{
    const HelpPage* page = mBook.FindContext(context);
    // An unclaimed context falls back on the contents page. If that is missing too, the browser
    // keeps what it shows.
    if (!page)
        page = mBook.FindContext(Help::Contents);
    if (page)
        ShowPage(page->fileName);
    mTabs->setCurrentWidget(mContents);
    mBrowser->setFocus();
}

void HelpWindow::ShowSearch()
{
    // If search is the first thing opened, the browser would be blank beside it. ShowContext
    // selects the contents tab, so the switch to the search tab has to follow.
    if (CurrentPage().isEmpty())
        ShowContext(Help::Contents);
    mTabs->setCurrentWidget(mKeyword->parentWidget());
    mKeyword->selectAll();
    mKeyword->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as it would a dialog, which a plain QWidget does not do by itself.
    if (event->matches(QKeySequence::Cancel))
        close();
}

QWidget* HelpWindow::MakeContents()
{
    mContents->setHeaderHidden(true);
    mContents->setAccessibleName(LoadString(Str::HelpTopics));
    QHash<QString, QTreeWidgetItem*> sections;
    for (const HelpPage& page : mBook.Pages()) {
        // A section not seen before starts as a null pointer, and the reference stores the new
        // item in the hash. Sections thus stand in the order of their first pages, and a later
        // page of the same section joins the existing item.
        QTreeWidgetItem*& section = sections[page.section];
        if (!section)
            section = new QTreeWidgetItem(mContents, {page.section});
        (new QTreeWidgetItem(section, {page.title}))->setData(0, kFileNameRole, page.fileName);
    }
    connect(mContents, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        // Section headings have no parent item and open nothing.
        if (item && item->parent())
            ShowPage(item->data(0, kFileNameRole).toString());
    });
    return mContents;
}

QWidget* HelpWindow::MakeSearch()
{
    auto* search = new QWidget;
    auto* label = new QLabel(LoadString(Str::HelpKeyword));
    auto* layout = new QVBoxLayout(search);
    layout->addWidget(label);
    layout->addWidget(mKeyword);
    layout->addWidget(mMatches);
    label->setBuddy(mKeyword);
    mMatches->setAccessibleName(LoadString(Str::HelpTopics));

    connect(mKeyword, &QLineEdit::textChanged, this, &HelpWindow::ListMatches);
    // Enter opens the first match by way of currentItemChanged below; with no matches it does
    // nothing.
    connect(mKeyword, &QLineEdit::returnPressed, this, [this] { mMatches->setCurrentRow(0); });
    connect(mMatches, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item)
            ShowPage(item->data(kFileNameRole).toString());
    });
    // The keyword is still empty, so the list starts with all pages.
    ListMatches();
    return search;
}

void HelpWindow::ListMatches()
{
    // Keeps the page that is shown in place while typing rebuilds the list.
    const QSignalBlocker quiet(mMatches);
    mMatches->clear();
    for (const HelpPage* page : mBook.Search(mKeyword->text()))
        (new QListWidgetItem(page->title, mMatches))->setData(kFileNameRole, page->fileName);
}

void HelpWindow::ShowPage(const QString& fileName)
{
    // The type is stated so that the browser need not guess it from the name.
    if (fileName != CurrentPage())
        mBrowser->setSource(QUrl(fileName), QTextDocument::MarkdownResource);
}

void HelpWindow::MarkInContents(const QString& fileName)
{
    // While sourceChanged is being handled, CurrentPage() still names the page before, so
    // ShowPage's comparison would not stop a second load. Blocking the tree's signals does.
    const QSignalBlocker quiet(mContents);
    for (QTreeWidgetItemIterator item(mContents); *item; ++item) {
        if ((*item)->data(0, kFileNameRole) == fileName)
            mContents->setCurrentItem(*item);
    }
}
