/*
 * Reads captions, list rows and the enabled state from controls that are found by their id.
 */
#include "support/Controls.h"

#include "support/Input.h"

#include <QComboBox>
#include <QListWidget>

QString TextOf(const QWidget& host, int id)
{
    const QWidget& control = ControlOf(host, id);
    // A combo box has no text property, so the generic lookup would yield an empty string for it.
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    return combo ? combo->currentText() : control.property("text").toString();
}

QStringList RowsOf(const QWidget& host, int listId)
{
    const auto& list = ControlOf<QListWidget>(host, listId);
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

bool IsEnabled(const QWidget& host, int id)
{
    return ControlOf(host, id).isEnabled();
}
