/*
 * Checks the selectors that choose among scene objects, by drawing thousands of times from a fixed
 * seed and comparing how often each object comes up, which objects stay switched on and how many
 * random numbers were used. A test opens a TestScene, builds a Choice on an inactive object,
 * writes any targets into the selector's fields and only then activates it, so that the selector's
 * set-up meets finished data. The random generator is shared, so the point at which a test seeds
 * it decides which draws it sees. The two holding selectors are also moved along z, because their
 * choice depends on the stretch of track they stand on.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/runtime/Random.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/selectors/Randomizer.h"
#include "track/selectors/RandomizerHold.h"
#include "track/selectors/RandomizerTarget.h"
#include "track/selectors/RandomizerTargetWeighted.h"
#include "track/selectors/RandomizerTargetWeightedHold.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Objects = std::vector<Ref<SceneObject>>;

/// A selector on an inactive object with the given alternatives below it, switched on, so that its own set-up can
/// be seen when it is first activated.
template <class T>
struct Choice {
    Ref<T> selector;
    Objects alternatives;

    explicit Choice(int count, Vec3 place = {}) {
        SceneObject& owner = Scene::Create("Selector");
        // The owner goes inactive before anything is added to it. The selector comes last, when
        // its alternatives already exist, and its set-up waits for Activate().
        owner.SetActive(false);
        owner.Node().SetPosition(place);
        for (int index = 0; index < count; ++index) {
            alternatives.emplace_back(owner.AddChild("Alternative" + std::to_string(index)));
        }
        selector = owner.Add<T>();
    }

    // Fields that the selector needs, such as targets and weights, have to be written before this
    // call.
    void Activate() { selector->Owner().SetActive(true); }

    // Starts from an empty list for each call, so the result holds what this one selection
    // appended and nothing from earlier draws.
    Objects Select() {
        Objects chosen;
        selector->PerformSelection(chosen);
        return chosen;
    }

    // Lists the switches in the order of the alternatives, so position 0 in an expected list
    // stands for "Alternative0".
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& alternative : alternatives) {
            active.push_back(alternative->ActiveSelf());
        }
        return active;
    }

    // Gives a test a known state before a selection: whatever is off afterwards was switched off
    // by the selector.
    void SwitchAllOn() {
        for (const auto& alternative : alternatives) {
            alternative->SetActive(true);
        }
    }
};

/// How many draws the shared generator made since it was seeded, found by replaying the seed.
int DrawsSince(std::uint64_t seed) {
    // The seed must be the one last given to Entropy::Fix. After one draw, this takes the second
    // number of the sequence; the replay finds the first one different at 0 and the second one
    // equal at 1, and returns 1. The call itself uses up a number, so the generator ends one step
    // past where the caller left it.
    const std::uint64_t next = SharedRandom().Bits();
    Entropy::Fix(seed);
    // The search stops after 100 numbers, so -1 means that the seed was another one or that far
    // more was drawn than a test expects.
    for (int draws = 0; draws < 100; ++draws) {
        if (SharedRandom().Bits() == next) {
            return draws;
        }
    }
    return -1;
}

TEST(Selector, SwitchesItsAlternativesOffWhenCreatedAndWhenDisabled) {
    TestScene scene;
    Choice<Selector> choice(2);
    EXPECT_FALSE(choice.selector->Initialized());
    choice.Activate();
    EXPECT_TRUE(choice.selector->Initialized());
    EXPECT_THAT(choice.Active(), ElementsAre(false, false));

    // Without switching them on again, the check below would pass on the state left by the
    // activation, even if disabling did nothing.
    choice.SwitchAllOn();
    choice.selector->SetEnabled(false);
    EXPECT_THAT(choice.Active(), ElementsAre(false, false));
}

TEST(Selector, ChoosesNothingButLetsListenersAddSelectors) {
    TestScene scene;
    Choice<Selector> choice(2);
    choice.Activate();
    const auto other = scene.Add<Randomizer>();
    // The listener gets the very list that the caller passed, so what it pushes there comes back
    // in subSelectors, while chosen stays empty.
    choice.selector->PerformingSelection.Add(
        Unowned([other](std::vector<Ref<Selector>>& subSelectors) { subSelectors.push_back(other); }));
    Objects chosen;
    std::vector<Ref<Selector>> subSelectors;
    choice.selector->PerformSelection(chosen, subSelectors);
    EXPECT_THAT(chosen, IsEmpty());
    ASSERT_EQ(subSelectors.size(), 1u);
    EXPECT_EQ(subSelectors[0], other);
}

TEST(Randomizer, PicksEachChildAlikeAndSwitchesTheOthersOff) {
    TestScene scene;
    Entropy::Fix(11);
    // With a single child there is nothing to switch off, and it must come up in the only draw.
    Choice<Randomizer> single(1);
    single.Activate();
    single.SwitchAllOn();
    EXPECT_THAT(single.Select(), ElementsAre(single.alternatives[0]));
    EXPECT_THAT(single.Active(), ElementsAre(true));

    Choice<Randomizer> choice(3);
    choice.Activate();
    std::map<std::string, int> counts;
    // Three children share 3000 draws, so each should get about 1000. The standard deviation is
    // about 26, which leaves the margin of 100 wide enough for chance but narrow enough to show a
    // lopsided draw.
    for (int draw = 0; draw < 3000; ++draw) {
        // The draw before left two of the three off, so they are all switched on before the next
        // one.
        choice.SwitchAllOn();
        const Objects chosen = choice.Select();
        ASSERT_EQ(chosen.size(), 1u);
        ++counts[chosen[0]->Name()];
        for (const auto& alternative : choice.alternatives) {
            // The builder switches the chosen one on; the selector only leaves it alone.
            EXPECT_EQ(alternative->ActiveSelf(), alternative == chosen[0]);
        }
    }
    for (const auto& [name, count] : counts) {
        EXPECT_NEAR(count, 1000, 100) << name;
    }
    // The loop above sees only names that were drawn at least once; a child that never came up is
    // noticed here.
    EXPECT_EQ(counts.size(), 3u);
}

TEST(RandomizerTarget, PicksOneTargetAndSwitchesEveryOtherOneOff) {
    TestScene scene;
    Entropy::Fix(12);
    // The selector has no children here. Its targets hang below another object, so they can only
    // reach it through the field.
    Choice<RandomizerTarget> choice(0);
    SceneObject& shelf = Scene::Create("Shelf");
    Objects targets;
    for (const char* name : {"A", "B", "C", "D"}) {
        targets.emplace_back(shelf.AddChild(name));
    }
    SetField(*choice.selector, "Targets", targets);
    choice.Activate();
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        for (const auto& target : targets) {
            target->SetActive(true);
        }
        // One target in turn is off before the draw. In draw 5 that is target 1, B: if B is
        // chosen, all four end up off, because the selector leaves the chosen one as it was
        // instead of switching it on.
        const int wasOff = draw % 4;
        targets[wasOff]->SetActive(false);
        const Objects chosen = choice.Select();
        ASSERT_EQ(chosen.size(), 1u);
        ++counts[chosen[0]->Name()];
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(targets[index]->ActiveSelf(), targets[index] == chosen[0] && index != wasOff);
        }
    }
    for (const auto& [name, count] : counts) {
        EXPECT_NEAR(count, 1000, 100) << name;
    }
    EXPECT_EQ(counts.size(), 4u);

    // With no targets at all, a selection gives an empty list.
    Choice<RandomizerTarget> none(0);
    none.Activate();
    EXPECT_THAT(none.Select(), IsEmpty());
}

// Pairs the first target with the first weight and so on. There must be at least as many targets
// as weights, and the call belongs before Activate().
template <class T>
void SetTargets(Choice<T>& choice, const Objects& targets, std::initializer_list<float> weights) {
    std::vector<TargetWeightPair> pairs;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        pairs.emplace_back(targets[index], weights.begin()[index]);
    }
    SetField(*choice.selector, "_targetWeights", pairs);
}

TEST(RandomizerTargetWeighted, PicksByShareOfTheWeights) {
    TestScene scene;
    Entropy::Fix(13);
    Choice<RandomizerTargetWeighted> choice(3);
    // The weights add up to 4, so the first gets 1/4 of 4000 draws, about 1000, the last gets 3/4,
    // about 3000, and the middle one with weight 0 must never come up.
    SetTargets(choice, choice.alternatives, {1, 0, 3});
    choice.Activate();
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        choice.SwitchAllOn();
        const Objects chosen = choice.Select();
        ASSERT_EQ(chosen.size(), 1u);
        ++counts[chosen[0]->Name()];
        EXPECT_EQ(choice.Active(),
                  std::vector<bool>({chosen[0] == choice.alternatives[0], false, chosen[0] == choice.alternatives[2]}));
    }
    EXPECT_NEAR(counts["Alternative0"], 1000, 100);
    EXPECT_EQ(counts["Alternative1"], 0);
    EXPECT_NEAR(counts["Alternative2"], 3000, 100);

    Choice<RandomizerTargetWeighted> weightless(2);
    // Weights that add up to 0 leave nothing to choose, yet both targets are still switched off.
    SetTargets(weightless, weightless.alternatives, {0, 0});
    weightless.Activate();
    weightless.SwitchAllOn();
    EXPECT_THAT(weightless.Select(), IsEmpty());
    EXPECT_THAT(weightless.Active(), ElementsAre(false, false));
}

TEST(RandomizerHold, KeepsItsChoiceWithinABandOfTheTrack) {
    TestScene scene;
    // The numbers fit bands 2000 long that start at 0: 1999 is still in band 0, so the later move
    // to 0 stays within it.
    Choice<RandomizerHold> choice(0, {0, 0, 1999});
    SceneObject& shelf = Scene::Create("Shelf");
    Objects targets;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        targets.emplace_back(shelf.AddChild(name));
    }
    SetField(*choice.selector, "children", targets);
    choice.Activate();

    // Seeded after the activation, so that DrawsSince counts only what Select() draws.
    Entropy::Fix(14);
    const Objects first = choice.Select();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(DrawsSince(14), 1);
    EXPECT_TRUE(first[0]->ActiveSelf()) << "It switches nothing off.";

    Entropy::Fix(15);
    // A move of 1999 within the band must bring back the held choice without touching the
    // generator.
    choice.selector->Node().SetPosition({0, 0, 0});
    EXPECT_EQ(choice.Select(), first);
    EXPECT_EQ(DrawsSince(15), 0);

    std::set<std::string> chosen;
    for (int band = 1; band <= 40; ++band) {
        // From 2010 to 80010, each step lands 10 into a new band, so each selection has to draw
        // again, once.
        choice.selector->Node().SetPosition({0, 0, band * 2000.0f + 10});
        Entropy::Fix(16);
        const Objects again = choice.Select();
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(DrawsSince(16), 1) << band;
        chosen.insert(again[0]->Name());
    }
    EXPECT_EQ(chosen.size(), 1u) << "One seed, one choice.";

    Choice<RandomizerHold> empty(0);
    empty.Activate();
    EXPECT_THAT(empty.Select(), IsEmpty());
    // The second call in the same band has no earlier choice to repeat and must stay empty as
    // well.
    EXPECT_THAT(empty.Select(), IsEmpty());
}

TEST(RandomizerTargetWeightedHold, KeepsItsLastChoiceWhenADrawFindsNothing) {
    TestScene scene;
    Entropy::Fix(17);
    // Just below zero, in the band numbered -1, it still makes a first choice.
    Choice<RandomizerTargetWeightedHold> choice(2, {0, 0, -10});
    // A weight of 0 against 1 leaves only the second alternative to draw, so the expected choice
    // does not hang on the seed.
    SetTargets(choice, choice.alternatives, {0, 1});
    choice.Activate();
    EXPECT_THAT(choice.Select(), ElementsAre(choice.alternatives[1]));
    // The first selection switched the other alternative off. With both on again, a repeat that
    // switched anything off would show.
    choice.SwitchAllOn();
    EXPECT_THAT(choice.Select(), ElementsAre(choice.alternatives[1]));
    EXPECT_THAT(choice.Active(), ElementsAre(true, true)) << "Holding switches nothing off.";

    // A target that is gone is drawn but appends nothing: the held choice stays.
    SetField(*choice.selector, "_targetWeights", std::vector<TargetWeightPair>{{nullptr, 1}});
    // From -10 to 3000 is a change of band, which forces a new draw from the list that now holds
    // only the null target.
    choice.selector->Node().SetPosition({0, 0, 3000});
    EXPECT_THAT(choice.Select(), IsEmpty());
    // Still at 3000, so this repeats the held choice, although that object is no longer among the
    // weighted targets.
    EXPECT_THAT(choice.Select(), ElementsAre(choice.alternatives[1]));
}

}  // namespace
}  // namespace zemlin
