// The walk's only source of chance, so that a seed stands for one walk.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

class Dice
{
public:
    explicit Dice(unsigned seed) : mRandom(seed) {}

    /// 0 for an empty range.
    int Below(std::ptrdiff_t limit)
    {
        const auto roll = mRandom();
        return limit > 0 ? static_cast<int>(roll % static_cast<unsigned>(limit)) : 0;
    }

    bool Percent(int chance) { return Below(100) < chance; }

    template <typename Range>
    auto AnyOf(const Range& choices)
    {
        return *std::next(std::begin(choices), Below(std::ssize(choices)));
    }

    template <typename Value>
    Value AnyOf(std::initializer_list<Value> choices)
    {
        return choices.begin()[Below(std::ssize(choices))];
    }

private:
    std::mt19937 mRandom; ///< used without distributions, which differ from one library to the next
};
