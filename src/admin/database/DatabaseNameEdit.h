// The field that takes the name of a database, and objects to an extension as it is typed.
#pragma once

#include <QLineEdit>

/// False for a name that would make its files lie elsewhere, or be called otherwise, than the name says.
bool IsValidDatabaseName(const QString& name);

class RVT_TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit RVT_TEdit(QWidget* parent = nullptr);

    /// Empties the field and forgets what was typed.
    void Reset();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Typed { Name, Dot, DotAndSign };

    void Complain(int charactersToSelect);

    Typed mTyped = Typed::Name;
};
