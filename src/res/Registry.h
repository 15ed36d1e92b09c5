// Holds the resources of one kind by id. The tables of each area add to it when the library is loaded.
#pragma once

#include <map>
#include <vector>

template <typename Id, typename Value>
class Registry
{
public:
    void Add(Id id, Value value)
    {
        if (!mValues.try_emplace(id, std::move(value)).second)
            mRepeated.push_back(id);
    }

    const Value* Find(Id id) const
    {
        const auto found = mValues.find(id);
        return found == mValues.end() ? nullptr : &found->second;
    }

    const std::map<Id, Value>& All() const { return mValues; }

    /// The ids that were added more than once, which is a mistake.
    const std::vector<Id>& Repeated() const { return mRepeated; }

private:
    std::map<Id, Value> mValues;
    std::vector<Id> mRepeated;
};
