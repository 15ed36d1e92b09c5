// The interfaces that screen readers hold for the parts of a control that are no widgets of their own: tabs, rows,
// days. Each part's interface is made when first asked for and lives as long as the control's, so that a screen reader
// may keep it; a part that has gone answers that it is no longer valid.
#pragma once

#include <QAccessible>

#include <vector>

template <typename Part>
class AccessibleParts
{
public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;

    ~AccessibleParts()
    {
        for (const QAccessible::Id part : mParts)
            QAccessible::deleteAccessibleInterface(part);
    }

    /// `make(index)` builds the interface of a part not asked for before.
    template <typename Make>
    QAccessibleInterface* At(int index, Make make) const
    {
        if (index < 0)
            return nullptr;
        for (int next = static_cast<int>(mParts.size()); next <= index; ++next)
            mParts.push_back(QAccessible::registerAccessibleInterface(make(next)));
        return QAccessible::accessibleInterface(mParts[index]);
    }

    static int IndexOf(const QAccessibleInterface* part)
    {
        const auto* ours = dynamic_cast<const Part*>(part);
        return ours ? ours->Index() : -1;
    }

private:
    mutable std::vector<QAccessible::Id> mParts;
};
