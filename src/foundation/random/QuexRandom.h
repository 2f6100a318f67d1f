#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/random/RandomGen.h"

namespace zemlin {

/// Of a vector or an array.
template <class List>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;

/// Fisher and Yates from the back. `drawBelow(n)` gives 0 to n - 1.
template <class T, class Draw>
void ShuffleWith(std::vector<T>& list, const Draw& drawBelow) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + drawBelow(count), list.begin() + count - 1);
    }
}

/// Ranges, picks and shuffles over a generator. How many draws each takes is part of what a seed stands for.
class QuexRandom {
public:
    /// Seeded from the clock, unless the engine's entropy is fixed.
    static Shared<IRandomGen> MakeRandomGen();

    explicit QuexRandom(Shared<IRandomGen> randomGen = MakeRandomGen()) : _randomGen(std::move(randomGen)) {}

    void SetGenerator(Shared<IRandomGen> randomGen) { _randomGen = std::move(randomGen); }

    std::uint32_t NextUint() { return _randomGen->NextUint(); }
    /// 0 to 1, both included.
    float NextFloat() { return static_cast<float>(NextUint()) * 0x1p-32f; }
    float Value() { return NextFloat(); }
    bool Bool() { return NextFloat() > 0.5f; }

    // The integer range leaves out `max`, the float range does not. An empty one gives `min` without a draw.
    int Range(int min, int max);
    float Range(float min, float max) { return max <= min ? min : (max - min) * NextFloat() + min; }

    template <class Collection>
    int RandomElementIndex(const Collection& collection) {
        return Range(0, static_cast<int>(std::size(collection)));
    }

    /// Throws for an empty list.
    template <class List>
    ElementOf<List> RandomElement(const List& list) {
        return list[CheckedIndex(std::size(list))];
    }

    /// Gives up after twice as many draws as there are elements.
    template <class List>
    ElementOf<List> RandomElementNoRepeats(const List& list, const ElementOf<List>& lastPickedElement) {
        return DrawAvoiding(list, lastPickedElement, 2 * std::size(list));
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, [this](int count) { return Range(0, count); });
    }

protected:
    template <class List>
    ElementOf<List> DrawAvoiding(const List& list, const ElementOf<List>& avoided, std::size_t mostDraws) {
        if (std::size(list) == 1) {
            return list[0];
        }
        auto picked = RandomElement(list);
        for (std::size_t draws = 1; draws < mostDraws && picked == avoided; ++draws) {
            picked = RandomElement(list);
        }
        return picked;
    }

private:
    int CheckedIndex(std::size_t count);

    Shared<IRandomGen> _randomGen;
};

namespace analytics {

/// What the analytics draw with: it has doubles, and avoids a repeat whenever that is possible.
class QuexRandom : public zemlin::QuexRandom {
public:
    using zemlin::QuexRandom::QuexRandom;

    /// 0 to 1, both included.
    double NextDouble() { return NextUint() / static_cast<double>(UINT32_MAX); }

    template <class List>
    ElementOf<List> RandomElementNoRepeats(const List& list, const ElementOf<List>& lastPickedElement) {
        constexpr std::size_t PLAIN_DRAWS = 16;
        const auto picked = DrawAvoiding(list, lastPickedElement, PLAIN_DRAWS);
        if (picked != lastPickedElement) {
            return picked;
        }
        std::vector others(std::begin(list), std::end(list));
        std::erase(others, lastPickedElement);
        if (others.empty()) {
            ReportNoOtherElement();
            return picked;
        }
        return RandomElement(others);
    }

private:
    static void ReportNoOtherElement();
};

}  // namespace analytics

}  // namespace zemlin
