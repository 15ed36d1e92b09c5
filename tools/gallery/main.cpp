// rvab-gallery DIR [ID...] saves a picture of every dialog and page template, or of those named, as DIR/<id>.png.
#include "platform/Theme.h"
#include "platform/templates/PageFrame.h"
#include "platform/templates/TemplateBuilder.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

/// Fills every frame below `node` with its first page.
void ShowFirstPages(const tpl::Node& node, const QWidget& host)
{
    // A node without pages, a page id that is not found, or a control that is not a PageFrame
    // leaves `frame` null, and only the node's children are visited.
    const DialogTemplate* page = node.pages.empty() ? nullptr : AllDialogs().Find(node.pages.front());
    if (auto* frame = page ? qobject_cast<PageFrame*>(FindControl(host, node.id)) : nullptr) {
        // The page must be shown before the descent, since its own frames are looked up inside
        // this one.
        frame->ShowPage(*page);
        ShowFirstPages(page->root, *frame);
    }
    for (const tpl::Node& child : node.children)
        ShowFirstPages(child, host);
}

bool SavePicture(const DialogTemplate& dialogTemplate, const QString& path)
{
    QDialog dialog;
    BuildDialog(dialogTemplate, dialog);
    ShowFirstPages(dialogTemplate.root, dialog);
    dialog.show();
    QApplication::sync();
    return dialog.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Both variables must be set before the QApplication is constructed, because Qt reads them as
    // it starts. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    ApplyTheme();

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.front().startsWith(u'-')) {
        std::fputs("Usage: rvab-gallery DIR [ID...]\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir folder(arguments.front());
    const QStringList wanted = arguments.mid(1);
    folder.mkpath(".");

    for (const auto& [id, dialogTemplate] : AllDialogs().All()) {
        const QString name = QString::number(ToInt(id));
        const QString path = folder.filePath(name + ".png");
        // Ids are compared as decimal text, so "007" does not select 7, and an id that matches no
        // template is passed over without a message. The first picture that cannot be saved ends
        // the run; those written before it stay.
        if ((wanted.isEmpty() || wanted.contains(name)) && !SavePicture(dialogTemplate, path)) {
            std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(path));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
