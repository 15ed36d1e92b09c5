// The base of a service that tests replace, such as sounds or the starting of programs.
#pragma once

#include <QtGlobal>

#include <vector>

/// The `Service` constructed last is the one in use until it is destroyed.
template <typename Service>
class Seam
{
public:
    Seam() { Stack().push_back(this); }
    virtual ~Seam() { std::erase(Stack(), this); }
    Q_DISABLE_COPY_MOVE(Seam)

    /// The service in use; null when there is none.
    static Service* Installed() { return Stack().empty() ? nullptr : static_cast<Service*>(Stack().back()); }

private:
    static std::vector<Seam*>& Stack()
    {
        static std::vector<Seam*> stack;
        return stack;
    }
};
