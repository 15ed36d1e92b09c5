#include "app/bars/AccessibleStatusBar.h"

#include "app/bars/StatusBar.h"
#include "ui/AccessibleParts.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <vector>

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

/// Only what shows is read: the fields that have a text, or in their place the help text, which hides them even when
/// it is empty. A part keeps its interface while it comes and goes.
class AccessibleStatusBar : public QAccessibleWidget
{
public:
    explicit AccessibleStatusBar(MNStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<int> shown = Shown();
        return index >= 0 && index < std::ssize(shown) ? Part(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override { return PlaceOf(mFields.IndexOf(child)); }

    /// Tells of a part's new text, or, when the parts that show are others than last told, of them all.
    void Announce(int part)
    {
        std::vector<int> shown = Shown();
        const bool isSameParts = shown == mAnnounced;
        mAnnounced = std::move(shown);
        if (!isSameParts)
            AnnouncePart(*widget(), QAccessible::ObjectReorder);
        else if (const int place = PlaceOf(part); place >= 0)
            AnnouncePart(*widget(), QAccessible::NameChanged, place);
    }

private:
    const MNStatusBar& Bar() const { return *static_cast<const MNStatusBar*>(widget()); }

    std::vector<int> Shown() const
    {
        if (const std::optional<QString> help = Bar().HelpText())
            return help->isEmpty() ? std::vector<int>{} : std::vector<int>{kHelpPart};
        std::vector<int> shown;
        for (int field = 0; field < MNStatusBar::FieldCount; ++field) {
            if (!Bar().FieldText(static_cast<MNStatusBar::Field>(field)).isEmpty())
                shown.push_back(field);
        }
        return shown;
    }

    /// Among the children, or -1 for a part that does not show.
    int PlaceOf(int part) const
    {
        const std::vector<int> shown = Shown();
        const auto found = std::ranges::find(shown, part);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }

    QAccessibleInterface* Part(int part) const
    {
        auto* bar = const_cast<MNStatusBar*>(&Bar());
        return mFields.At(part, [bar](int index) { return new AccessibleField(bar, index); });
    }

    AccessibleParts<AccessibleField> mFields;
    std::vector<int> mAnnounced;
};

} // namespace

void MakeStatusBarsAccessible()
{
    InstallAccessibleInterface<MNStatusBar, AccessibleStatusBar>();
}

void AnnounceStatusField(MNStatusBar& bar, int field)
{
    if (auto* status = dynamic_cast<AccessibleStatusBar*>(QAccessible::queryAccessibleInterface(&bar)))
        status->Announce(field);
}
