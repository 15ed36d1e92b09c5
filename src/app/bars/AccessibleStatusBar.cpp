#include "app/bars/AccessibleStatusBar.h"

#include "app/bars/StatusBar.h"
#include "ui/AccessibleParts.h"

#include <QAccessibleWidget>

namespace {

constexpr int kHelpPart = MNStatusBar::FieldCount;

class AccessibleField : public AccessiblePart<MNStatusBar>
{
public:
    using AccessiblePart::AccessiblePart;

    bool isValid() const override { return Widget() && Index() <= kHelpPart; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return IsHelp() ? Widget()->HelpText().value_or(QString()) : Widget()->FieldText(Field());
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return OnScreen(IsHelp() ? Widget()->rect() : Widget()->FieldRect(Field()));
    }

    // The help text hides the fields while it shows.
    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        const bool helpShows = isValid() && Widget()->HelpText().has_value();
        result.invisible =
            !isValid() || !Widget()->isVisible() || helpShows != IsHelp() || text(QAccessible::Name).isEmpty();
        return result;
    }

private:
    bool IsHelp() const { return Index() == kHelpPart; }
    MNStatusBar::Field Field() const { return static_cast<MNStatusBar::Field>(Index()); }
};

class AccessibleStatusBar : public QAccessibleWidget
{
public:
    explicit AccessibleStatusBar(MNStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    int childCount() const override { return kHelpPart + 1; }
    int indexOfChild(const QAccessibleInterface* child) const override { return mFields.IndexOf(child); }

    QAccessibleInterface* child(int index) const override
    {
        auto* bar = static_cast<MNStatusBar*>(widget());
        return index < childCount() ? mFields.At(index, [bar](int field) { return new AccessibleField(bar, field); })
                                    : nullptr;
    }

private:
    AccessibleParts<AccessibleField> mFields;
};

} // namespace

void MakeStatusBarsAccessible()
{
    InstallAccessibleInterface<MNStatusBar, AccessibleStatusBar>();
}

void AnnounceStatusField(MNStatusBar& bar, int field)
{
    QAccessibleEvent changed(&bar, QAccessible::NameChanged);
    changed.setChild(field);
    QAccessible::updateAccessibility(&changed);
}
