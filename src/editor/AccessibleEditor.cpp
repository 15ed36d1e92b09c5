#include "editor/AccessibleEditor.h"

#include "editor/TextEditor.h"
#include "editor/text/Characters.h"

#include <QAccessibleWidget>

namespace {

class AccessibleEditor : public QAccessibleWidget
{
public:
    explicit AccessibleEditor(MNTextEditor* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Editor().Text().remove(kIndentMarker) : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.multiLine = true;
        result.selectableText = true;
        result.readOnly = Editor().IsReadOnly();
        result.editable = !Editor().IsReadOnly();
        return result;
    }

private:
    const MNTextEditor& Editor() const { return static_cast<const MNTextEditor&>(*widget()); }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    auto* editor = qobject_cast<MNTextEditor*>(object);
    return editor ? new AccessibleEditor(editor) : nullptr;
}

} // namespace

void MakeEditorsAccessible()
{
    QAccessible::installFactory(MakeAccessible);
}
