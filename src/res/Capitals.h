// How a text field capitalises what is typed into it.
#pragma once

struct Capitals
{
    bool stateCode = false;        ///< the whole text may be a two-letter state code
    bool stateCodesInText = false; ///< so may any two-letter word
    bool words = false;            ///< every word starts with a capital
    bool onLeaving = false;        ///< wait until the field is left

    bool operator==(const Capitals&) const = default;
};

inline constexpr Capitals kNameCapitals{.words = true, .onLeaving = true};
inline constexpr Capitals kStateCapitals{.stateCode = true, .words = true, .onLeaving = true};
