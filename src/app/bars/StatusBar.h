// The strip along the bottom of the main window: the clock, the selection count, the database and user, the notes
// editor's state, or one help text in place of them all. A change repaints only its own field.
#pragma once

#include "rvos/DateTime.h"
#include "ui/drawing/Bitmap.h"
#include "workspace/WorkspaceStatusBar.h"

#include <QWidget>

#include <array>
#include <optional>

class MNStatusBar : public QWidget, public WorkspaceStatusBar
{
    Q_OBJECT

public:
    /// From left to right. In editor mode Database and User hold the caret's line and character.
    enum Field { Clock, Mail, Selection, Database, User, Insert, ReadOnly, Notice, FieldCount };

    explicit MNStatusBar(QWidget* parent);

    void UpdateDateTime();
    void UpdateDbName(const QString& name);
    void UpdateUserName(const QString& name);
    void UpdateEmailFlag(bool hasMail);

    void UpdateHelp(StrId text) override;
    void ClearHelp() override;
    void UpdateSelectionCount(int count) override;
    void EditorMode(bool on) override;
    void UpdateLineCol(int line, int column) override;
    void UpdateInsertFlag(bool insert) override;
    void UpdateReadOnlyFlag(bool readOnly) override;

    const QString& FieldText(Field field) const { return mTexts[field]; }
    QRect FieldRect(Field field) const { return mRects[field]; }
    /// Nothing while the fields are shown.
    const std::optional<QString>& HelpText() const { return mHelp; }

    /// Wide enough for every field and the notice.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString ComposeText(Field field) const;
    void UpdateTexts();
    void SetHelp(std::optional<QString> text);
    QRect Base() const;
    int FieldWidth(Field field) const;
    void PaintField(QPainter& painter, const QRect& rect, const QString& text) const;

    MNBitmap mMailIcon;
    un_date_time mNow;
    QString mDatabaseName;
    QString mUserName;
    int mSelectionCount = 0;
    int mLine = 0;
    int mColumn = 0;
    bool mHasMail = false;
    bool mEditorMode = false;
    bool mInsert = false;
    bool mReadOnly = false;

    std::optional<QString> mHelp;
    std::array<QString, FieldCount> mTexts;
    std::array<QRect, FieldCount> mRects;
};
