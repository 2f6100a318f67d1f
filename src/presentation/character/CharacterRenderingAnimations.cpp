/*
 * Picks clip names at random from the lists it is handed, filtering out excluded names first where
 * asked, and gives empty strings when nothing is left to pick.
 */
#include "presentation/character/CharacterRenderingAnimations.h"

#include <algorithm>

#include "foundation/random/TRandom.h"

namespace zemlin {

std::string CharacterRendering::Animations::GetRandomAnimationName(const Names& names) {
    if (names.empty()) {
        return {};
    }
    // Range must leave out its upper bound: three names need an index of 0 to 2. A name listed
    // twice is twice as likely.
    return names[TRandom::Range(0, static_cast<int>(names.size()))];
}

std::string CharacterRendering::Animations::GetRandomAnimationNameExcluding(const Names& names,
                                                                            const std::string& excluded) {
    _animationNamesExcluded.clear();
    _animationNamesExcluded.push_back(excluded);
    return GetRandomAnimationNameExcluding(names, _animationNamesExcluded);
}

std::string CharacterRendering::Animations::GetRandomAnimationNameExcluding(const Names& names, const Names& excluded) {
    if (names.size() == 1) {
        return names.front();
    }
    // The scratch list is a member, so its storage is reused between picks; it must be emptied
    // first, or names from the last call would come back.
    _animationNamesFiltered.clear();
    for (const std::string& name : names) {
        if (std::find(excluded.begin(), excluded.end(), name) == excluded.end()) {
            _animationNamesFiltered.push_back(name);
        }
    }
    // If every name of a longer list is excluded, this gives an empty string, unlike the one-name
    // case.
    return GetRandomAnimationName(_animationNamesFiltered);
}

std::array<std::string, 2> CharacterRendering::Animations::GetRandomHoverJumps(const Names& jumps,
                                                                               const Names& hangtimes) {
    // The shorter list sets the limit: with three jumps and two hang-times, pairs is 2 and the
    // third jump is never picked.
    const int pairs = static_cast<int>(std::min(jumps.size(), hangtimes.size()));
    if (pairs == 0) {
        return {};
    }
    const int index = TRandom::Range(0, pairs);
    return {jumps[index], hangtimes[index]};
}

}  // namespace zemlin
