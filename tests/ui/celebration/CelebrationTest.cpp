#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../meta/events/EventGame.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/colors/GlobalColors.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "foundation/GameHooks.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/MysteryBoxMultiplyButton.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Contrast.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/celebration/BragCelebrationHandler.h"
#include "ui/celebration/CelebrationCircularCloner.h"
#include "ui/celebration/CelebrationPopup.h"
#include "ui/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/popups/RewardForVideoButton.h"
#include "ui/slideins/UISlideInBanners.h"

namespace zemlin {
namespace {

/// The celebration popup as its template stands, not spawned.
Ref<CelebrationPopup> CelebrationTemplate() {
    return Resources::Load<SceneObject>("Prefabs/Popups/CelebrationPopup")->Get<CelebrationPopup>();
}

/// Calls `visit` with each mesh of a model, shown or not, and the matrix that takes it into the model's own space.
template <typename Visit>
void ForEachMeshOf(const SceneObject& model, Visit&& visit) {
    for (const Ref<MeshRenderer>& renderer : model.GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include)) {
        if (const Ref<Mesh> mesh = renderer->SharedMesh()) {
            visit(*mesh, model.Node().WorldToLocal() * renderer->Node().LocalToWorld());
        }
    }
}

using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;

// A player past the first launch's questions, with a save folder of its own and the game's texts, on a screen of the
// given size.
struct AnsweredPlayer {
    ScratchFolder data;

    AnsweredPlayer(int width, int height) {
        Folders::SetData(data.Path());
        StartSaveWithTexts();
        AnswerFirstLaunchQuestions();
        Display::SetSize(width, height);
    }
};

// The game's interface in a scene of its own, stepped for a frame or more.
struct PlayersInterface {
    TestScene scene;
    Ref<SceneObject> interface = scene.Spawn("Interface");

    explicit PlayersInterface(int frames = 1) { scene.Step(frames); }

    /// Pushes the celebration of the prizes queued so far and steps that many frames: the popup's screen, which may
    /// not show.
    Ref<SceneObject> ShowCelebration(int frames) {
        Navigation::PushCelebrationPopup();
        scene.Step(frames);
        return Navigation::GetScreenFromCache(UIScreens::CELEBRATION_POPUP);
    }

    /// Taps the celebration a second after its last prize has come in, as a player does to open the next one; false if
    /// the popup never waits for the player again.
    [[nodiscard]] bool OpenTheNextPrize(CelebrationPopup& popup) {
        scene.Run(std::chrono::seconds(1));
        popup.FingerPressed();
        popup.FingerReleased();
        return scene.RunUntil([&] { return popup.IsWaitingForUserInput(); }, std::chrono::seconds(15));
    }
};

/// The texts under a prize, as the celebration spawns them.
Ref<CelebrationPopupLabelTemplate> RewardText(TestScene& scene) {
    return scene.Spawn<SceneObject>("Prefabs/Celebration/RewardText")->Get<CelebrationPopupLabelTemplate>();
}

Shared<CelebrationReward> Reward(Origin origin, Type type, int amount) {
    return CelebrationReward::Of(origin, type, amount);
}

TEST(CelebrationPayout, NamesTheSourceOfCoinsAndKeys) {
    const struct {
        Origin origin;
        std::optional<std::string> id;
        UnlockItemSource unlock;
        const char* expected;
    } cases[] = {
        {Origin::MysteryBox, "Purchase7", UnlockItemSource::NotSet, "MysteryBoxFromPurchase7"},
        {Origin::TokenMysteryBox, "Purchase7", UnlockItemSource::NotSet, "TokenMysteryBoxFromPurchase7"},
        {Origin::WeeklyChallengeMysteryBox, "Purchase7", UnlockItemSource::NotSet, "Purchase7"},
        {Origin::SuperMysteryBox, std::nullopt, UnlockItemSource::NotSet, "SuperMysteryBox"},
        {Origin::SuperMysteryBox, "", UnlockItemSource::NotSet, "SuperMysteryBox"},
    };
    for (const auto& [origin, id, unlock, expected] : cases) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = origin;
        reward.tarvoAnalyticsSourceId = id;
        reward.unlockItemSource = unlock;
        EXPECT_EQ(CelebrationPopup::GetCelebrationRewardSource(reward), expected) << EnumName(origin);
    }
    // An unlock item's source comes last, after the id.
    CelebrationReward unlocked;
    unlocked.CelebrationRewardOrigin = Origin::UnlockItem;
    unlocked.tarvoAnalyticsSourceId = "Offer";
    unlocked.unlockItemSource = EnumValues<UnlockItemSource>().back();
    EXPECT_EQ(CelebrationPopup::GetCelebrationRewardSource(unlocked),
              "OfferFrom" + std::string(EnumName(unlocked.unlockItemSource)));
}

TEST(CelebrationPayout, TellsJackpotsByTheirBox) {
    const struct {
        Origin origin;
        Type type;
        int amount;
        bool jackpot;
    } cases[] = {
        {Origin::MysteryBox, Type::coins, 100'000, true},
        {Origin::MysteryBox, Type::coins, 99'999, false},
        {Origin::WeeklyChallengeMysteryBox, Type::coins, 100'000, true},
        {Origin::WeeklyChallengeSuperMysteryBox, Type::coins, 100'000, false},
        {Origin::SuperMysteryBox, Type::coins, 300'000, true},
        {Origin::CharacterEventSuperMysteryBox, Type::coins, 299'999, false},
        {Origin::MysteryBoxMini, Type::coins, 1'000'000, false},
        {Origin::MysteryBox, Type::keys, 100'000, false},
    };
    for (const auto& [origin, type, amount, jackpot] : cases) {
        EXPECT_EQ(CelebrationPopup::IsJackpotAmount(*Reward(origin, type, amount)), jackpot)
            << EnumName(origin) << " " << amount;
    }
    // Only the super boxes' jackpot above its threshold is a mega jackpot.
    EXPECT_FALSE(CelebrationPopup::IsMegaJackpotLook(*Reward(Origin::SuperMysteryBox, Type::coins, 300'000)));
    EXPECT_TRUE(CelebrationPopup::IsMegaJackpotLook(*Reward(Origin::SuperMysteryBox, Type::coins, 300'001)));
}

TEST(CelebrationPayout, PaysAndForgetsARewardInOneSave) {
    const ScratchFolder folder;
    InFreshProcess([&] {
        Folders::SetData(folder.Path());
        TestScene scene;
        StartSaveWithTexts();
        InventorySave::SetCoins(100);
        InventorySave::SetKeys(2);
        const Shared<CelebrationReward> kept = Reward(Origin::MysteryBox, Type::coins, 500);
        const Shared<CelebrationReward> paid = Reward(Origin::MysteryBoxMini, Type::keys, 3);
        RewardManager::AddRewardToUnlock(kept);
        RewardManager::AddRewardToUnlock(paid);
        SaveManager::Save();
        const Ref<CelebrationPopup> popup = scene.Add<CelebrationPopup>();
        auto announced = scene.Record(RewardManager::OnRewardPaidOut);

        // A double-up's extra is paid without leaving the queue.
        popup->PayoutReward(kept, false, true);
        EXPECT_EQ(InventorySave::coins(), 600);
        EXPECT_EQ(InventorySave::pendingRewards().size(), 2U);
        EXPECT_EQ(announced.Count(), 0);

        popup->PayoutReward(paid, true, false);
        EXPECT_EQ(InventorySave::keys(), 5);
        EXPECT_EQ(InventorySave::pendingRewards().size(), 1U);
        EXPECT_EQ(announced.Count(), 1);
    });
    // Killed right after, with no save of the game's own in between: the next start finds what was paid and what is
    // still to come, each once.
    InFreshProcess([&] {
        Folders::SetData(folder.Path());
        StartSaveWithTexts();
        EXPECT_EQ(InventorySave::coins(), 600);
        EXPECT_EQ(InventorySave::keys(), 5);
        ASSERT_EQ(InventorySave::pendingRewards().size(), 1U);
        EXPECT_EQ(InventorySave::pendingRewards().front()->CelebrationRewardOrigin, Origin::MysteryBox);
    });
}

TEST(CelebrationAnimations, EaseAlongTheirCurves) {
    const struct {
        float (*curve)(float);
        float t, expected;
    } cases[] = {
        {&CelebrationPopup::MoveCurve, 0, 0},
        {&CelebrationPopup::MoveCurve, 0.5f, 0.5f},
        {&CelebrationPopup::MoveCurve, 1, 1},
        {&CelebrationPopup::ScaleCurve, 0, 0},
        {&CelebrationPopup::ScaleCurve, 0.5f, 0.5f},
        {&CelebrationPopup::ScaleCurve, 1, 1},
        // A spin shows about half its turn at once, and eases out to the whole of it.
        {&CelebrationPopup::RotateCurve, 0, 0.5f},
        {&CelebrationPopup::RotateCurve, 0.5f, 0.8535534f},
        {&CelebrationPopup::RotateCurve, 1, 1},
    };
    for (const auto& [curve, t, expected] : cases) {
        EXPECT_NEAR(curve(t), expected, 1e-5f) << t;
    }
}

TEST(CelebrationAnimations, CountCoinsForLongerTheMoreThereAre) {
    EXPECT_FLOAT_EQ(CelebrationPopup::CalcCoinCountTime(100, 0, 1), 1.5025f);
    EXPECT_FLOAT_EQ(CelebrationPopup::CalcCoinCountTime(1000, 500, 0.5f), 0.75625f);
    EXPECT_FLOAT_EQ(CelebrationPopup::CalcCoinCountTime(250'000, 0, 1), 4);
    EXPECT_FLOAT_EQ(CelebrationPopup::CalcCoinCountTime(0, 100, 1), 1.5f);
}

TEST(CelebrationAnimations, AMoveArrivesExactlyAndEndsAtTheNextFrame) {
    InFreshProcess([] {
        TestScene scene(10);
        const Ref<CelebrationPopup> popup = scene.Add<CelebrationPopup>();
        SceneObject& box = Scene::Create("Box");
        const RoutineHandle move =
            popup->StartRoutine(popup->MoveSceneObject(Ref<Transform>(&box.Node()), 0.4f, {0, 40, 0}));
        int steps = 0;
        while (box.Node().LocalPosition().y < 40 && steps < 10) {
            EXPECT_TRUE(move.IsRunning());
            scene.Step();
            ++steps;
        }
        EXPECT_LE(steps, 4);  // Four frames of 0.1 s, one of them perhaps taken as it starts.
        EXPECT_EQ(box.Node().LocalPosition(), Vec3(0, 40, 0));
        EXPECT_TRUE(move.IsRunning());
        scene.Step();
        EXPECT_FALSE(move.IsRunning());
    });
}

TEST(CelebrationAnimations, EffectBlendsShareOneProgress) {
    InFreshProcess([] {
        TestScene scene(20);
        const Ref<CelebrationPopup> popup = scene.Add<CelebrationPopup>();
        const Ref<Sprite> first = Scene::Create("First").Add<Sprite>();
        const Ref<Sprite> second = Scene::Create("Second").Add<Sprite>();
        const Color clear{1, 1, 1, 0}, white{1, 1, 1, 1};
        const RoutineHandle early = popup->StartRoutine(popup->AnimateEffectColor(first, clear, white, 1, false));
        scene.Step(4);
        const float before = first->GetColor().a;
        EXPECT_GT(before, 0.1f);
        // The later blend starts the shared progress over, and the earlier one goes on from there.
        const RoutineHandle late = popup->StartRoutine(popup->AnimateEffectColor(second, clear, white, 1, false));
        scene.Step();
        EXPECT_LT(first->GetColor().a, before);
        // Both add to it every frame, and each ends at its first look that finds it full: within a frame of the other.
        int steps = 1;
        int lateEnded = 0;
        while (early.IsRunning() && steps < 40) {
            scene.Step();
            ++steps;
            if (!late.IsRunning() && lateEnded == 0) {
                lateEnded = steps;
            }
        }
        EXPECT_GE(lateEnded, steps - 1);
        // It rises at twice the speed: about half a second of 0.05 s frames instead of one.
        EXPECT_GE(steps, 10);
        EXPECT_LE(steps, 12);
        EXPECT_GT(second->GetColor().a, 0.9f);
    });
}

TEST(CelebrationReveal, ChoosesThePrizeByRankTierAndType) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->rewardsTopRun.size(), 5U);
        const auto award = [](AwardTierType tier, Type type) {
            Shared<CelebrationReward> reward = Reward(Origin::Award, type, 10);
            reward->awardTierType = tier;
            return reward;
        };
        const auto topRun = [](int rank) {
            Shared<CelebrationReward> reward = Reward(Origin::TopRun, Type::coins, 500'000);
            reward->rank = rank;
            return reward;
        };
        const auto trophy = [](Trophy kind) {
            Shared<CelebrationReward> reward = Reward(Origin::MysteryBox, Type::trophy, 1);
            reward->trophyType = kind;
            return reward;
        };
        const struct {
            Shared<CelebrationReward> reward;
            Ref<SceneObject> expected;
        } cases[] = {
            // The origin comes before the type: a tournament's coins show its medal, an award's its can.
            {topRun(1), popup->rewardsTopRun[0]},
            {topRun(4), popup->rewardsTopRun[3]},
            {topRun(12), popup->rewardsTopRun[4]},
            {award(AwardTierType::Gold, Type::keys), popup->rewardGoldCan},
            {award(AwardTierType::None, Type::keys), popup->rewardCoins},
            {Reward(Origin::MysteryBox, Type::coins, 99'999), popup->rewardCoins},
            {Reward(Origin::MysteryBox, Type::coins, 100'000), popup->rewardCoinsJackpot},
            {Reward(Origin::MysteryBox, Type::keys, 1), popup->rewardKey},
            {trophy(Trophy::lpBlack), popup->trophyLPBlack},
            {trophy(static_cast<Trophy>(99)), popup->rewardCoins},
        };
        for (const auto& [reward, expected] : cases) {
            ASSERT_TRUE(expected);
            EXPECT_EQ(popup->ChooseRewardPrefab(*reward), expected)
                << EnumName(reward->CelebrationRewardOrigin) << " " << reward->rank << " " << reward->amount;
        }
    });
}

TEST(CelebrationAnimations, CountsCoinsUpToTheirAmount) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<CelebrationPopup> popup = scene.Add<CelebrationPopup>();
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        text->SetupCoins();
        const RoutineHandle count = popup->StartRoutine(popup->CountUpCoins(50, 100, text, false, 0, 1, false));
        scene.Run(0.45s);
        EXPECT_EQ(text->bigLabel->Text(), "");  // It waits half a second before it counts.
        scene.Run(0.8s);
        EXPECT_TRUE(count.IsRunning());
        scene.Run(0.8s);
        EXPECT_FALSE(count.IsRunning());
        EXPECT_EQ(text->bigLabel->Text(), "100 Coins");
    });
}

TEST(CelebrationRewardText, WritesAmountsInThePlayersWords) {
    InFreshProcess([] {
        StartSaveWithTexts();
        EXPECT_EQ(CelebrationPopupLabelTemplate::CoinsText(1'234'567), "1,234,567 Coins");
        EXPECT_EQ(CelebrationPopupLabelTemplate::CoinsText(7), "7 Coins");
        EXPECT_EQ(CelebrationPopupLabelTemplate::KeysText(1), "1 Key");
        EXPECT_EQ(CelebrationPopupLabelTemplate::KeysText(2), "2 Keys");
        EXPECT_EQ(CelebrationPopupLabelTemplate::PowerupText(UpgradeType::scorebooster, 3), "3x Score Booster");
        EXPECT_EQ(CelebrationPopupLabelTemplate::PowerupText(UpgradeType::_notset, 1), "");
        EXPECT_EQ(CelebrationPopupLabelTemplate::SpacedWord("ROOF"), "R O O F");
        EXPECT_EQ(CelebrationPopupLabelTemplate::SpacedWord(""), "");
    });
}

// The word label of a character-name event's box starts with the word's category while such an event runs.
TEST(CelebrationRewardText, StartsTheWordLabelWithTheRunningNameEventsCategory) {
    const struct {
        const char* type;
        const char* settings;
        const char* prefix;
    } cases[] = {
        {nullptr, "", "Name"},
        {"CharacterName", "[event_category] Cat1", "Music word"},
        {"CharacterName", "[event_category] Cat2", "Movie word"},
        {"CharacterName", "[event_category] Cat3", "Dance word"},
        {"CharacterName", "", "Name"},
        {"SuperMysteryBox", "[event_category] Cat2", "Name"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();
            EventGame game;
            if (row.type) {
                game.Schedule(row.type, row.settings);
            }
            EventGame::Controller();
            EXPECT_EQ(CelebrationPopupLabelTemplate::GetEventLabelPrefix(), row.prefix)
                << (row.type ? row.type : "no event") << " " << row.settings;
        });
    }
}

// A category's word is feminine in Spanish, Portuguese and Italian, where a name is masculine: the state word at the
// end of the word label agrees with the one that the label starts with.
TEST(CelebrationRewardText, EndsTheWordLabelAgreeingWithItsStart) {
    const struct {
        const char* language;
        const char* settings;
        const char* label;
    } cases[] = {
        {"es", "", "¡Nombre 2 completado!"},
        {"es", "[event_category] Cat1", "¡Palabra musical 2 completada!"},
        {"pt", "[event_category] Cat2", "Palavra de cinema 2 concluída!"},
        {"it", "[event_category] Cat3", "Parola della danza 2 completata!"},
        {"it", "", "Nome 2 completato!"},
        {"fr", "[event_category] Cat1", "Mot musique 2 terminé\u00a0!"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();
            EventGame game;
            game.Schedule("CharacterName", row.settings);
            EventGame::Controller();
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                if (language.locale && language.locale->language == row.language) {
                    Strings::SetLanguage(&language);
                }
            }
            TestScene scene;
            const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
            text->SetupCharacterWordEvent(2, "SALSA");
            EXPECT_EQ(text->characterEventWordNumber->ReadableText(), row.label) << row.language << " " << row.settings;
        });
    }
}

TEST(CelebrationRewardText, TellsTokensThatUnlockFromTokensThatDoNot) {
    InFreshProcess([] {
        StartSaveWithTexts();
        // Fresh costs 50 tokens and is not owned at first.
        ASSERT_FALSE(CharacterManager::IsCharacterOwned(CharacterId::fresh));
        CharacterManager::CollectToken(CharacterId::fresh, 20);
        const std::string name = Strings::Get("CHARACTERS_FRESH");
        EXPECT_EQ(CelebrationPopupLabelTemplate::TokenProgressText(CharacterId::fresh, 30),
                  Format(Strings::Get("CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY"), name));
        EXPECT_EQ(CelebrationPopupLabelTemplate::TokenProgressText(CharacterId::fresh, 29),
                  Format(Strings::Get("CELEBRATION_POPUP_COLLECT_MORE_TOKENS"), 1, name));
    });
}

TEST(CelebrationRewardText, ShowsATournamentRankAsAMedalOrAThankYou) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        EXPECT_FALSE(text->topRunStateGO->ActiveSelf());
        text->SetupTopRun(4200, 2, 7);
        EXPECT_TRUE(text->topRunStateGO->ActiveSelf());
        EXPECT_EQ(text->topRunBigLabel->Text(), Strings::Get("TOPRUN_RANK_2_TITLE"));
        EXPECT_EQ(text->topRunBigLabel->FontSize(), 40);
        EXPECT_EQ(text->topRunScore->Text(), "4200");
        EXPECT_FALSE(text->topRunCheckMarkText->Owner().ActiveSelf());

        text->SetupTopRun(4200, 5, 7);
        EXPECT_EQ(text->topRunBigLabel->Text(), Strings::Get("TOPRUN_RANK_CHECKMARK"));
        EXPECT_EQ(text->topRunBigLabel->FontSize(), 30);
        EXPECT_TRUE(text->topRunCheckMarkText->Owner().ActiveSelf());
        EXPECT_FALSE(text->topRunCountryFlag->Owner().ActiveSelf());
    });
}

TEST(CelebrationCircularCloner, SetsCopiesEvenlyOnACircle) {
    InFreshProcess([] {
        TestScene scene;
        Display::SetSize(540, 960);
        SceneObject& holder = Scene::Create("Holder");
        holder.SetActive(false);
        SceneObject& target = holder.AddChild("Star");
        target.Node().SetLocalScale(Vec3(0.5f));
        const Ref<CelebrationCircularCloner> cloner = holder.Add<CelebrationCircularCloner>();
        cloner->_targetObject = Ref<SceneObject>(&target);
        cloner->_alignToCloner = false;
        holder.SetActive(true);

        const Vec3 expected[] = {{1.45f, 0, 0}, {0, 1.45f, 0}, {-1.45f, 0, 0}, {0, -1.45f, 0}};
        const auto children = holder.Node().Children();
        ASSERT_EQ(children.size(), 5U);  // The target goes at the end of the frame.
        for (int index = 0; index < 4; ++index) {
            const Vec3 at = children[index + 1]->LocalPosition();
            EXPECT_NEAR(glm::distance(at, expected[index]), 0, 1e-5f) << index;
            EXPECT_EQ(children[index + 1]->LocalScale(), Vec3(0.5f));
        }
        scene.Step();
        EXPECT_EQ(holder.Node().Children().size(), 4U);
    });
}

TEST(CelebrationCircularCloner, NarrowsOnTallScreensAndStillRemovesAnUncopiedTarget) {
    InFreshProcess([] {
        TestScene scene;
        Display::SetSize(1080, 2340);
        SceneObject& holder = Scene::Create("Holder");
        holder.SetActive(false);
        SceneObject& target = holder.AddChild("Star");
        const Ref<CelebrationCircularCloner> cloner = holder.Add<CelebrationCircularCloner>();
        cloner->_targetObject = Ref<SceneObject>(&target);
        cloner->_copyCount = 0;
        holder.SetActive(true);
        EXPECT_FLOAT_EQ(cloner->_radius, 1.2f);
        scene.Step();
        EXPECT_TRUE(holder.Node().Children().empty());

        // A quarter round about y or x lies along z.
        cloner->_copyCount = 4;
        for (const CelebrationCircularCloner::Axis axis :
             {CelebrationCircularCloner::Axis::X, CelebrationCircularCloner::Axis::Y}) {
            cloner->_axis = axis;
            EXPECT_NEAR(glm::distance(cloner->CalcCenterOffset(1), Vec3(0, 0, 1.2f)), 0, 1e-5f);
        }
    });
}

TEST(CelebrationPopupTemplate, StacksOpenOverSkipOverContinueWithSkipOn) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneObject> popup = Resources::Load<SceneObject>("Prefabs/Popups/CelebrationPopup");
        ASSERT_TRUE(popup);
        int order[3] = {-1, -1, -1};
        const char* names[3] = {"ContinueControl", "SkipControl", "OpenControl"};
        const auto children = popup->Node().Children();
        for (int index = 0; index < static_cast<int>(children.size()); ++index) {
            for (int control = 0; control < 3; ++control) {
                if (children[index]->Owner().Name() == names[control]) {
                    order[control] = index;
                }
            }
        }
        EXPECT_GE(order[0], 0);
        EXPECT_LT(order[0], order[1]);  // Later children lie on top.
        EXPECT_LT(order[1], order[2]);
        const Ref<BoxCollider> skip = children[order[1]]->Owner().Get<BoxCollider>();
        ASSERT_TRUE(skip);
        EXPECT_TRUE(skip->Enabled());
    });
}

/// Where the menus' celebration anchor stands below `node`, wherever they hold it; null when it is not there.
Transform* CelebrationAnchor(Transform& node) {
    if (node.Owner().Name() == "CelebrationPopupAnchor") {
        return &node;
    }
    for (Transform* child : node.Children()) {
        if (Transform* found = CelebrationAnchor(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The boxes and prizes come out where the menus' celebration anchor stands. Below the middle of the screen the prize
// in front would sit on the reward's text, which the popup lays 110 units under the middle.
TEST(CelebrationPopupTemplate, StandsThePrizeInFrontAboveItsText) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<SceneObject> menus = scene.Spawn<SceneObject>("Prefabs/Menu/MenuElements3D");
        const Transform* anchor = CelebrationAnchor(menus->Node());
        ASSERT_NE(anchor, nullptr);
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        static constexpr float PRIZE_HALF_HEIGHT = 35;  // Units: a can or a coin at its full size.
        static constexpr float TEXT_HALF_HEIGHT = 55;   // Units: the award's three lines.
        const float prizeBottom = anchor->Position().y + CelebrationPopup::FIRST_SLOT_POSITION.y - PRIZE_HALF_HEIGHT;
        EXPECT_GT(prizeBottom, popup->_labelPosition.y + TEXT_HALF_HEIGHT);
    });
}

/// Of a model seen from far along `direction` (in the model's space): half the sum over its triangles of their area
/// times how squarely they face that way, which for a closed model is the area that its front covers.
float AreaSeenAlong(const SceneObject& model, Vec3 direction) {
    float area = 0;
    ForEachMeshOf(model, [&](const Mesh& mesh, const Mat4& place) {
        const std::vector<Vec3>& corners = mesh.Positions();
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const auto& triangles = mesh.Triangles(subMesh);
            for (std::size_t index = 0; index + 2 < triangles.size(); index += 3) {
                const Vec3 a = TransformPoint(place, corners[triangles[index]]);
                const Vec3 b = TransformPoint(place, corners[triangles[index + 1]]);
                const Vec3 c = TransformPoint(place, corners[triangles[index + 2]]);
                area += std::abs(glm::dot(glm::cross(b - a, c - a), direction)) / 4;
            }
        }
    });
    return area;
}

// A prize that has spun to rest stands still for the rest of its reveal, many seconds. A flat one must then show the
// stage's camera, which looks along +z, most of the face that it shows from its best side: a board its deck and not
// its edge, a coin or a cassette its front. Seen edge-on, a board shows under two fifths of it.
TEST(CelebrationPopupTemplate, FlatPrizesShowTheirFaceOnceTheyHaveSpunToRest) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        const Quat rest = FromEuler(CelebrationPopup::PRIZE_SPIN) * FromEuler(popup->_rewardStartRotation);
        const Vec3 towardsTheCamera = Inverse(rest) * Vec3(0, 0, 1);
        const Ref<SceneObject> flat[] = {popup->rewardPowerupHoverboard,
                                         popup->rewardSpecialBoard,
                                         popup->rewardCoins,
                                         popup->rewardPowerupScoreBooster,
                                         popup->rewardTokenSlick,
                                         popup->rewardTokenZivudo,
                                         popup->trophyGoldBar,
                                         popup->trophyChainClock,
                                         popup->trophyLPBlack,
                                         popup->trophyTapeBlack,
                                         popup->rewardKey};
        for (const Ref<SceneObject>& prize : flat) {
            ASSERT_TRUE(prize);
            float best = 0;
            constexpr int SIDES = 400;  // Directions spread evenly over a sphere.
            for (int side = 0; side < SIDES; ++side) {
                const float height = 1 - 2 * (side + 0.5f) / SIDES;
                const float around = side * 2.39996f;  // The golden angle, in radians.
                const float across = std::sqrt(1 - height * height);
                best = std::max(best,
                                AreaSeenAlong(*prize, {across * std::cos(around), height, across * std::sin(around)}));
            }
            EXPECT_GT(AreaSeenAlong(*prize, towardsTheCamera), 0.6f * best) << prize->Name();
        }
    });
}

/// Where the game's slide-in banners come to rest, their foot in the space of the interface's root: they hang from the
/// middle of the screen's top edge.
float BannersFoot(const PlayersInterface& ui) {
    const Transform& space = Navigation::Root()->Node();
    const Ref<UISlideInMissionHelper> banner = ui.interface->GetInChildren<UISlideInMissionHelper>(Inactive::Include);
    EXPECT_TRUE(banner);
    const float top = WidgetRoot::ScreenIn(space).Max().y;
    if (!banner) {
        return top;
    }
    const Bounds strip = Widgets::Measure(*banner->Node().Find("Body"), banner->Node(), Inactive::Include);
    return top + banner->posOn.y + strip.Min().y;
}

// The celebration hides the top bar and shows the player's coins and keys in a box of its own at the top, where the
// coins count up as they are paid. On every shape of screen the box stays whole on it, and a banner that slides down
// from the top while the celebration shows, as a mission done at game over does, leaves the box in view. The box is
// drawn with the texts over the stage: the rays behind a prize reach as high as the box on a squat screen.
TEST(CelebrationPopupTemplate, TheCoinBoxStaysOnScreenBelowTheBanners) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            const AnsweredPlayer player(width, height);
            PlayersInterface ui(3);  // The banners are made and preloaded.
            RewardManager::AddRewardToUnlock(Reward(Origin::MysteryBox, Type::coins, 500));
            const Ref<SceneObject> popup = ui.ShowCelebration(1);
            ASSERT_TRUE(popup && popup->IsActive());

            const Transform& space = Navigation::Root()->Node();
            const Rect screen = WidgetRoot::ScreenIn(space);
            const Ref<CoinBoxSizer> coinBox = popup->GetInChildren<CoinBoxSizer>();
            ASSERT_TRUE(coinBox);
            const Bounds box = Widgets::Measure(coinBox->Node(), space);
            const float bannerBottom = BannersFoot(ui);

            const std::string size = Format("{0}x{1}", width, height);
            EXPECT_GE(box.Min().x, screen.Min().x) << size;
            EXPECT_LE(box.Max().x, screen.Max().x) << size;
            EXPECT_LE(box.Max().y, bannerBottom) << size;
            EXPECT_GE(box.Min().y, screen.Min().y) << size;
            const int overStage = Resources::Load<SceneObject>("Prefabs/Celebration/RewardText")->Layer();
            EXPECT_EQ(coinBox->Owner().GetInParents<Panel>()->Owner().Layer(), overStage) << size;
        });
    }
}

// A box's prize list hangs from the top in the middle and the coin box beside it, to the right; a thousand coins widen
// the box towards the button. Neither touches the other, its shadow included, on any screen.
TEST(CelebrationPopupTemplate, TheCoinBoxKeepsClearOfThePrizeList) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            const AnsweredPlayer player(width, height);
            PlayersInterface ui;
            InventorySave::SetCoins(1000);
            InventorySave::SetKeys(6);
            RewardManager::AddRewardToUnlock(Reward(Origin::MysteryBox, Type::coins, 500));
            const Ref<SceneObject> shown = ui.ShowCelebration(2);
            ASSERT_TRUE(shown && shown->IsActive());
            const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
            ASSERT_TRUE(popup->_prizeButtonNormal && popup->_prizeButtonNormal->IsActive());
            const Ref<CoinBoxSizer> coinBox = shown->GetInChildren<CoinBoxSizer>();
            ASSERT_TRUE(coinBox);
            ASSERT_EQ(coinBox->coinAmountLabel->Text(), "1000");

            const Transform& space = shown->Node();
            const Bounds box = Widgets::Measure(coinBox->Node(), space);
            const Bounds button = Widgets::Measure(popup->_prizeButtonNormal->Node(), space);
            constexpr float AIR = 4;  // Units: less, and the button's shadow lies on the box.
            const bool besides = box.Min().x - button.Max().x >= AIR;
            const bool below = button.Min().y - box.Max().y >= AIR;
            EXPECT_TRUE(besides || below)
                << Format("{0}x{1}: the box spans x {2}..{3}, y {4}..{5}; the button x {6}..{7}, y {8}..{9}", width,
                          height, box.Min().x, box.Max().x, box.Min().y, box.Max().y, button.Min().x, button.Max().x,
                          button.Min().y, button.Max().y);
        });
    }
}

// An award earned by a weekly hunt's prize, a character unlocked by its tokens, slides its banner down over the
// celebration at once: the weekly hunt's ribbon hangs below where the banner rests, so both stay whole.
TEST(CelebrationPopupTemplate, TheWeeklyHuntsRibbonHangsBelowTheBanners) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            const AnsweredPlayer player(width, height);
            PlayersInterface ui(3);  // The banners are made and preloaded.
            RewardManager::AddRewardToUnlock(Reward(Origin::WeeklyChallengeNormal, Type::coins, 500));
            const Ref<SceneObject> shown = ui.ShowCelebration(2);
            ASSERT_TRUE(shown && shown->IsActive());
            const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
            ASSERT_TRUE(popup->_weeklyHuntTopTitle && popup->_weeklyHuntTopTitle->IsActive());

            const Transform& space = Navigation::Root()->Node();
            const float bannerBottom = BannersFoot(ui);
            const Bounds ribbon = Widgets::Measure(popup->_weeklyHuntTopTitle->Node(), space);
            constexpr float AIR = 4;  // Units: less, and the banner's shadow lies on the ribbon's top edge.
            EXPECT_GE(bannerBottom - ribbon.Max().y, AIR) << Format("{0}x{1}", width, height);
        });
    }
}

// A tournament result goes on to its hint while the white flash of its high five still fades, over one to two
// seconds: the hint reads over that white as the reward's text does, in front of it, not washed out beneath it.
TEST(CelebrationPopupTemplate, TheHintAndTheTextShowOverTheFlash) {
    InFreshProcess([] {
        const ScratchFolder data;
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        TestScene scene;
        scene.Spawn("Interface");
        scene.Step(3);
        RewardManager::AddRewardToUnlock(Reward(Origin::MysteryBox, Type::coins, 500));
        Navigation::PushCelebrationPopup();
        scene.Step();
        // Without an overlay camera, as here, the two lie under the popup itself.
        const Ref<SceneObject> popup = Navigation::GetScreenFromCache(UIScreens::CELEBRATION_POPUP);
        ASSERT_TRUE(popup);
        const Transform& overlay =
            Navigation::CameraOverlay2d() ? Navigation::CameraOverlay2d()->Node() : popup->Node();
        const Ref<Transform> flash = overlay.Find("Flash");
        const Ref<Transform> hint = overlay.Find("Hint");
        ASSERT_TRUE(flash && hint);
        const auto order = [](const Transform& node) {
            const Ref<Panel> panel = node.Owner().Get<Panel>();
            return std::pair(panel->Depth(), panel->Id());
        };
        EXPECT_GT(order(*hint), order(*flash));
        // The reward's text is made as each prize is revealed, one panel above the popup's, as the two are.
        const Ref<SceneObject> text = scene.Spawn<SceneObject>("Prefabs/Celebration/RewardText");
        text->Get<CelebrationPopupLabelTemplate>()->Init(popup->Get<Panel>()->Depth());
        EXPECT_GT(order(text->Node()), order(*flash));
    });
}

// A tournament result's five lines stand under its medal, the country last, over the hint: the country's row stands
// clear of the hint's dark pill, as the popup places the two.
TEST(CelebrationPopupTemplate, TheTournamentsCountryStandsClearOfTheHint) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        const Ref<SceneObject> text = scene.Spawn<SceneObject>("Prefabs/Celebration/RewardText");
        const Ref<SceneObject> hint = scene.Spawn<SceneObject>("Prefabs/Celebration/Hint");
        ASSERT_TRUE(popup && text && hint);
        hint->GetInChildren<Label>(Inactive::Include)->SetText("Tap to continue");
        const Ref<Transform> country = text->Node().Find("TopRun/CountryRow");
        const Ref<Transform> pill = hint->Node().Find("HintLabel/Back");
        ASSERT_TRUE(country && pill);
        // Both lie under the overlay camera's object, each at the place that the popup gives it.
        const float countryBottom =
            Widgets::Measure(*country, text->Node(), Inactive::Include).Min().y + popup->_labelPosition.y;
        const float pillTop =
            Widgets::Measure(*pill, hint->Node(), Inactive::Include).Max().y + popup->_continueLabelPosition.y;
        EXPECT_GE(countryBottom - pillTop, 8) << "the country ends at " << countryBottom << ", the pill at " << pillTop;
    });
}

// The name event's line "Name 1 complete!" comes in dark blue letters with a white number, over a copy of itself in
// paler colours that stands in as its shadow. An outline as dark as the letters would swallow them.
TEST(CelebrationPopupTemplate, TheNameEventsLineKeepsItsDarkLettersReadable) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneObject> text = scene.Spawn<SceneObject>("Prefabs/Celebration/RewardText");
        ASSERT_TRUE(text);
        const Color32 letters = GlobalColors::CHARACTERWORDEVENT_CELEBRATION_BLUE;
        const Vec3 ink(letters.r / 255.0f, letters.g / 255.0f, letters.b / 255.0f);
        for (const char* path : {"CharacterEvent/WordNumber", "CharacterEvent/WordNumberShadow"}) {
            const Ref<Transform> node = text->Node().Find(path);
            ASSERT_TRUE(node) << path;
            const Ref<Label> label = node->Owner().Get<Label>();
            if (label->Effect() == TextEffect::None) {
                continue;
            }
            const Color edge = label->EffectColor();
            EXPECT_GE(Contrast(Vec3(edge.r, edge.g, edge.b), ink), 3) << path;
        }

        // The word's number between the dark letters is white, on the pale blue of the event's background: the line
        // in front rims its letters in a colour that both the dark letters and the white number stand out from.
        const Ref<Label> line = text->Node().Find("CharacterEvent/WordNumber")->Owner().Get<Label>();
        const Color32 number = GlobalColors::CHARACTERWORDEVENT_CELEBRATION_WHITE;
        const Color edge = line->EffectColor();
        EXPECT_EQ(line->Effect(), TextEffect::Outline);
        EXPECT_GE(Contrast(Vec3(edge.r, edge.g, edge.b), Vec3(number.r, number.g, number.b) / 255.0f), 3);
    });
}

Vec3 Over(Color top, float alpha, Vec3 below) {
    const float a = top.a * alpha;
    return Vec3(top.r, top.g, top.b) * a + below * (1 - a);
}

// "Tap to open" and "Tap to continue" show at 70%, over a sunburst whose rays are nearly white. Whatever lies behind,
// the letters keep the contrast of large text with what shows around them: their own backing, which fades with them.
// An outline would show through letters that are not opaque, and so is left out.
TEST(CelebrationPopupTemplate, TheHintReadsAtItsOwnFadeOnAnyBackground) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneObject> hint = scene.Spawn<SceneObject>("Prefabs/Celebration/Hint");
        const Ref<Label> label = hint->GetInChildren<Label>(Inactive::Include);
        ASSERT_TRUE(label);
        label->SetText("Tap to continue");
        EXPECT_EQ(label->Effect(), TextEffect::None);
        const Rect text = label->LocalRect();
        Ref<Sprite> backing;
        for (const Ref<Sprite>& sprite : label->Owner().GetAll<Sprite>(Reach::Subtree, Inactive::Include)) {
            const Bounds around = Widgets::Measure(sprite->Node(), label->Node(), Inactive::Include);
            if (sprite->Depth() < label->Depth() && around.Min().x < text.Min().x && around.Max().x > text.Max().x &&
                around.Min().y <= text.Min().y && around.Max().y >= text.Max().y) {
                backing = sprite;
            }
        }
        ASSERT_TRUE(backing) << "nothing stands behind the whole text";
        const float alpha = CelebrationPopup::TAP_TO_START_ALPHA;
        for (const Vec3& ground : {Vec3(1, 1, 1), Vec3(1, 0.6f, 0.1f), Vec3(0.4f, 0.2f, 0.6f)}) {
            const Vec3 around = Over(backing->GetColor(), alpha, ground);
            const Vec3 letters = Over(label->GetColor(), alpha, around);
            EXPECT_GE(Contrast(letters, around), 3) << ground.r << " " << ground.g << " " << ground.b;
        }
    });
}

// A prize that can be doubled shows its second line, such as a hoverboard's "Double tap to ride!", over the double-up
// button, which stands under the reward's text with a sticker on its shoulder. Neither may cover the other, not even
// as the sticker sways a few degrees each way and the line's outline stands round its letters. The popup lays the text
// 110 units under the middle.
TEST(CelebrationPopupTemplate, TheRewardsSecondLineStandsClearOfTheDoubleUpButton) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneObject> popup = scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup");
        const Ref<SceneObject> text = scene.Spawn<SceneObject>("Prefabs/Celebration/RewardText");
        ASSERT_TRUE(popup && text);
        text->Node().SetLocalPosition(Vec3(0, -110, 0));
        const Ref<Transform> button = popup->Node().Find("Front/MultiplyButton/MultiplyVideo");
        const Ref<Transform> sticker = popup->Node().Find("Front/MultiplyButton/MultiplyVideo/Sticker");
        const Ref<Transform> line = text->Node().Find("Normal/SubLabel");
        ASSERT_TRUE(button && sticker && line);

        constexpr float ROOM = 4;  // Units round the letters: their outline and a little air.
        const Ref<Label> label = line->Owner().Get<Label>();
        for (const char* words : {"Double tap to ride!", "Raise your multiplier!"}) {
            label->SetText(words);
            const Vec2 middle = Widgets::Measure(*line, popup->Node(), Inactive::Include).centre;
            const Vec2 printed = label->PrintedSize() / 2.0f + Vec2(ROOM, ROOM);
            const Vec2 low = middle - printed;
            const Vec2 high = middle + printed;
            for (const float tilt : {-6.0f, 0.0f, 6.0f}) {  // The sticker's sway at both ends and at rest.
                sticker->SetLocalEuler(Vec3(0, 0, tilt));
                for (const Ref<Transform>& part : {button, sticker}) {
                    const Bounds around = Widgets::Measure(*part, popup->Node(), Inactive::Include);
                    const bool overlaps = around.Min().x < high.x && around.Max().x > low.x &&
                                          around.Min().y < high.y && around.Max().y > low.y;
                    EXPECT_FALSE(overlaps) << words << ", tilt " << tilt << ": " << part->Owner().Name()
                                           << " reaches up to " << around.Max().y << "; the line down to " << low.y;
                }
            }
        }
    });
}

// An award's can comes to rest in front of the glow, whose rays are all but white: no part of it may be so pale that
// it melts into them, or the can shows as loose patches of colour.
TEST(CelebrationPopupTemplate, TheAwardCansStandOutFromTheWhiteGlow) {
    InFreshProcess([] {
        TestScene scene;
        for (const char* can : {"CanBronze", "CanSilver", "CanGold", "CanDiamond"}) {
            const Ref<SceneObject> prize = scene.Spawn<SceneObject>(std::string("Prefabs/Celebration/") + can);
            float palest = 100;
            for (const Ref<MeshRenderer>& renderer : prize->GetAll<MeshRenderer>(Reach::Subtree)) {
                for (const Color32& each : renderer->SharedMesh()->Colors()) {
                    const Color color = each.ToColor();
                    palest = std::min(palest, Contrast(Vec3(color.r, color.g, color.b), Vec3(1, 1, 1)));
                }
            }
            EXPECT_GE(palest, 1.25f) << can;  // The sun-yellow star, the palest part meant, stands at 1.3.
        }
    });
}

// An award's can spins about its upright axis as it is revealed: what it wears on its band lies on the band, and
// seen from the side no part of it stands off the can's outline.
TEST(CelebrationPopupTemplate, TheAwardCansWearTheirStarsOnTheirBands) {
    InFreshProcess([] {
        TestScene scene;
        for (const char* can : {"CanBronze", "CanSilver", "CanGold", "CanDiamond"}) {
            const Ref<SceneObject> prize = scene.Spawn<SceneObject>(std::string("Prefabs/Celebration/") + can);
            float widest = 0;
            float farthest = 0;
            for (const Ref<MeshRenderer>& renderer : prize->GetAll<MeshRenderer>(Reach::Subtree)) {
                for (const Vec3& point : renderer->SharedMesh()->Positions()) {
                    widest = std::max(widest, std::abs(point.x));
                    farthest = std::max(farthest, std::hypot(point.x, point.z));
                }
            }
            ASSERT_GT(widest, 0) << can;
            // A stamp on the band stands out of it by a fraction of the can's radius, no more.
            EXPECT_LE(farthest, widest * 1.4f) << can << ": the band is " << widest << " out, something " << farthest;
        }
    });
}

// "Tap to continue" lies under the double-up button, and both take taps: a thumb aimed at one must not land on the
// other, and the two must not read as crowded, so some room stays between the foot of the button's drop shadow and
// the top of the hint's backing.
TEST(CelebrationPopupTemplate, TheDoubleUpButtonStandsClearOfTheHint) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneObject> popup = scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup");
        const Ref<SceneObject> hint = scene.Spawn<SceneObject>("Prefabs/Celebration/Hint");
        ASSERT_TRUE(popup && hint);
        hint->Node().SetLocalPosition(popup->Get<CelebrationPopup>()->_continueLabelPosition);
        const Ref<Label> label = hint->GetInChildren<Label>(Inactive::Include);
        const Ref<Transform> button = popup->Node().Find("Front/MultiplyButton/MultiplyVideo");
        ASSERT_TRUE(label && button);
        label->SetText("Tap to continue");
        const Bounds pill = Widgets::Measure(label->Node(), popup->Node(), Inactive::Include);
        const Bounds above = Widgets::Measure(*button, popup->Node(), Inactive::Include);
        // The button's picture draws its drop shadow under the widget, by its padding at the rim's scale.
        const Ref<Sprite> fill = button->Find("Fills/FirstFill")->Owner().Get<Sprite>();
        ASSERT_TRUE(fill && fill->Picture());
        constexpr float RIM_SCALE = 1.2f;  // The button's fills' border scale.
        const float shadow = std::max(-fill->Picture()->padding.bottom, 0) * fill->Atlas()->pixelSize * RIM_SCALE;
        const float foot = above.Min().y - shadow;
        constexpr float LEAST_ROOM = 10;  // Units, a sixth of the button's height.
        EXPECT_GE(foot - pill.Max().y, LEAST_ROOM)
            << "the button's shadow reaches down to " << foot << ", the hint up to " << pill.Max().y;
    });
}

// Shows the texts and pictures under `root` that are switched on, as far up as `root`.
std::vector<std::string> ShownTexts(const Transform& root) {
    std::vector<std::string> shown;
    for (const Ref<Label>& label : root.Owner().GetAll<Label>(Reach::Subtree, Inactive::Include)) {
        bool on = true;
        for (Ref<Transform> node = label->Node(); node && node.Get() != &root; node = node->Parent()) {
            on = on && node->Owner().ActiveSelf();
        }
        if (on && !label->Text().empty()) {
            shown.push_back(label->Text());
        }
    }
    return shown;
}

// A prize that doubles reads "Double Up!" on its button; one that triples or quadruples hides that title and shows
// what the prize becomes instead, the amount beside the prize's icon. The button never stands there blank.
TEST(CelebrationPopupTemplate, TheDoubleUpButtonSaysWhatAPrizeBecomes) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<SceneObject> popup = scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup");
        const Ref<RewardForVideoButton> button = popup->GetInChildren<RewardForVideoButton>(Inactive::Include);
        const Ref<Transform> face = popup->Node().Find("Front/MultiplyButton/MultiplyVideo/Active");
        ASSERT_TRUE(button && face);
        auto prize = Reward(Origin::MysteryBoxMini, Type::powerup, 1);
        prize->upgradeType = UpgradeType::scorebooster;
        button->UpdateText(MysteryBox::Multipliers::x3, *prize);
        EXPECT_EQ(ShownTexts(*face), std::vector<std::string>{"3"});
        const Ref<Sprite> icon = face->Owner().GetInChildren<Sprite>(Inactive::Include);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->Owner().ActiveSelf() && icon->Node().Parent()->Owner().ActiveSelf());
        EXPECT_FALSE(icon->SpriteName().empty());
        button->UpdateText(MysteryBox::Multipliers::x2, *prize);
        EXPECT_EQ(ShownTexts(*face).size(), 1u);
        EXPECT_NE(ShownTexts(*face), std::vector<std::string>{"3"});
    });
}

// The token counter over a token prize shows the token and its count together in the middle of its pill, whatever
// the count's length: no hole opens between them, and the pill holds both.
TEST(CelebrationPopupTemplate, TheTokenCounterKeepsItsTokenBesideItsCount) {
    for (const char* count : {"3 / 5", "13 / 50", "1250 / 2500"}) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<SceneObject> popup = scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup");
            const Ref<CelebrationPopup> celebration = popup->Get<CelebrationPopup>();
            ASSERT_TRUE(celebration->_tokenCounter && celebration->_tokenCounterLabel);
            celebration->_tokenCounter->SetActive(true);
            celebration->_tokenCounterLabel->SetText(count);
            scene.Step(2);
            const Transform& space = celebration->_tokenCounter->Node();
            const Bounds pill = Widgets::Measure(*space.Find("Back"), space);
            const Bounds icon = Widgets::Measure(celebration->_tokenCounterSprite->Node(), space);
            const Vec2 printed = celebration->_tokenCounterLabel->PrintedSize();
            const float textLeft =
                Widgets::Measure(celebration->_tokenCounterLabel->Node(), space).centre.x - printed.x / 2;
            const float textRight = textLeft + printed.x;
            EXPECT_LE(textLeft - icon.Max().x, 10) << count;
            EXPECT_GE(icon.Min().x, pill.Min().x) << count;
            EXPECT_LE(textRight, pill.Max().x) << count;
            // As much room on either side.
            EXPECT_NEAR(icon.Min().x - pill.Min().x, pill.Max().x - textRight, 2) << count;
        });
    }
}

// A token prize tells on one line how many more tokens its character's next outfit needs, and so does a doubled one
// under its doubled amount. Even with a long outfit name the line keeps a size that a phone held at arm's length still
// reads.
TEST(CelebrationPopupTemplate, ATokensProgressLineStaysReadableOnOneLine) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        ASSERT_TRUE(text && text->subLabel && text->doubleUpDescribtionLabel);
        CelebrationPopupLabelTemplate::SetMaxLineCountNicely(*text->subLabel, 1);
        const std::string progress =
            Format(Strings::Get(StringID::TOKEN_COLLECT_MORE_TO_UNLOCK), 37, "Dash", "Night Shift");
        constexpr int SMALLEST_READABLE = 14;  // Units; the reward's second line is 17 when it has room.
        for (const Ref<Label>& line : {text->subLabel, text->doubleUpDescribtionLabel}) {
            line->SetText(progress);
            EXPECT_EQ(line->FinalText(), progress) << line->Name();
            EXPECT_GE(line->FinalFontSize(), SMALLEST_READABLE) << line->Name();
        }
    });
}

// Under a doubled amount the progress line has room for two lines: in a language whose line is long, it breaks rather
// than shrinks out of reading, with the longest outfit and character names that tokens unlock.
TEST(CelebrationPopupTemplate, ADoubledTokensProgressLineStaysReadableInEveryLanguage) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        ASSERT_TRUE(text && text->doubleUpDescribtionLabel);
        Label& line = *text->doubleUpDescribtionLabel;
        const struct {
            const char* character;
            const char* outfit;
        } unlocks[] = {
            {"CHARACTERS_ZADI", "ZADI_DARK_THEME_TITLE"},     {"CHARACTERS_ZADI", "ZADI_KID_THEME_TITLE"},
            {"CHARACTERS_TRICKY", "TRICKY_ARMY_THEME_TITLE"}, {"CHARACTERS_TRICKY", "TRICKY_COOL_THEME_TITLE"},
            {"CHARACTERS_FRESH", "FRESH_BASKET_THEME_TITLE"}, {"CHARACTERS_FRESH", "FRESH_SMOOTH_THEME_TITLE"},
            {"CHARACTERS_SPIKE", "SPIKE_DARK_THEME_TITLE"},   {"CHARACTERS_SPIKE", "SPIKE_STAR_THEME_TITLE"}};
        constexpr int SMALLEST_READABLE = 14;
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            for (const auto& [character, outfit] : unlocks) {
                const std::string& name = Strings::Get(character);
                const std::string& title = Strings::Get(outfit);
                ASSERT_FALSE(name.empty() || title.empty()) << language.resourcesPath << " " << outfit;
                for (const std::string& progress :
                     {Format(Strings::Get(StringID::TOKEN_COLLECT_MORE_TO_UNLOCK), 549, name, title),
                      Format(Strings::Get(StringID::TOKEN_UNLOCKED_OUTFIT), name, title)}) {
                    line.SetText(progress);
                    EXPECT_GE(line.FinalFontSize(), SMALLEST_READABLE) << progress;
                    EXPECT_LE(std::ranges::count(line.FinalText(), '\n'), 1) << progress;
                }
            }
        }
    });
}

/// Of a model turned by `turn`: the mean tint of the corners below `top` (colour over its
/// own brightness, so that the light on each face counts for little), their mean colour as it stands, and how far it
/// reaches towards the stage's camera, which looks along +z, and away from it.
struct ModelLook {
    Vec3 tint{0};
    Vec3 colour{0};
    float near = 0;
    float far = 0;
};

ModelLook LookOf(const SceneObject& model, Quat turn, float top = 100) {
    ModelLook look;
    int counted = 0;
    ForEachMeshOf(model, [&](const Mesh& mesh, const Mat4& place) {
        for (std::size_t index = 0; index < mesh.Positions().size() && index < mesh.Colors().size(); ++index) {
            const Vec3 point = TransformPoint(place, mesh.Positions()[index]);
            const float depth = (turn * point).z;
            look.near = std::max(look.near, -depth);
            look.far = std::max(look.far, depth);
            const Color colour = mesh.Colors()[index].ToColor();
            const float brightness = colour.r + colour.g + colour.b;
            if (point.y < top && brightness > 0) {
                look.tint += Vec3(colour.r, colour.g, colour.b) / brightness;
                look.colour += Vec3(colour.r, colour.g, colour.b);
                ++counted;
            }
        }
    });
    look.tint /= static_cast<float>(std::max(1, counted));
    look.colour /= static_cast<float>(std::max(1, counted));
    return look;
}

// A tournament result comes to rest turned as its start pose leaves it (a medal spins by whole turns), for as long as
// the player looks. What stands out of its face, a medal's star and rim or the badge's tick, must then face the
// stage's camera, and what hangs behind, a medal's ribbon, stand behind it: the face reaches further out than the
// back. And a medal wears the colour of its tier, as the award can of that tier does: diamond, gold, silver, bronze.
TEST(CelebrationPopupTemplate, TheTournamentMedalsFaceThePlayerInTheirTiersColours) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->rewardsTopRun.size(), 5U);
        const Ref<SceneObject> cans[] = {popup->rewardDiamondCan, popup->rewardGoldCan, popup->rewardSilverCan,
                                         popup->rewardBronzeCan};
        for (std::size_t rank = 0; rank < popup->rewardsTopRun.size(); ++rank) {
            const Ref<SceneObject> prize = popup->rewardsTopRun[rank];
            ASSERT_TRUE(prize);
            const bool medal = rank < 4;
            // Its turn about the upright axis alone: the slight tilt of the pose would count the ribbon's height.
            const float around =
                (medal ? popup->_rewardStartRotationTopRunMedal : popup->_rewardStartRotationTopRunRank).y;
            const ModelLook look = LookOf(*prize, FromEuler(Vec3(0, around, 0)));
            EXPECT_GT(look.near, look.far) << prize->Name() << " shows its back";
            if (!medal) {
                continue;
            }
            const ModelLook disc = LookOf(*prize, Quat(1, 0, 0, 0), 2.2f);  // The medal below its ribbon.
            std::size_t nearest = 0;
            float best = 100;
            for (std::size_t tier = 0; tier < std::size(cans); ++tier) {
                const float apart = glm::length(LookOf(*cans[tier], Quat(1, 0, 0, 0)).tint - disc.tint);
                if (apart < best) {
                    best = apart;
                    nearest = tier;
                }
            }
            EXPECT_EQ(nearest, rank) << prize->Name() << " looks like " << cans[nearest]->Name();
        }
    });
}

// The player tells the four medals apart at a glance, by the colour of the disc under the ribbon: a pale blue diamond
// reads as silver. So every two tiers' discs lie well apart in colour, lightness counted, not only in hue.
TEST(CelebrationPopupTemplate, EveryTournamentMedalLooksUnlikeTheOthers) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        ASSERT_GE(popup->rewardsTopRun.size(), 4U);
        std::vector<Vec3> discs;
        for (std::size_t rank = 0; rank < 4; ++rank) {
            ASSERT_TRUE(popup->rewardsTopRun[rank]);
            discs.push_back(LookOf(*popup->rewardsTopRun[rank], Quat(1, 0, 0, 0), 2.2f).colour);
        }
        // Of a colour's three channels, each 0 to 1: gold and bronze, the closest pair that still reads apart, lie
        // a little over it.
        constexpr float APART = 0.24f;
        for (std::size_t one = 0; one < discs.size(); ++one) {
            for (std::size_t other = one + 1; other < discs.size(); ++other) {
                EXPECT_GT(glm::length(discs[one] - discs[other]), APART)
                    << popup->rewardsTopRun[one]->Name() << " looks like " << popup->rewardsTopRun[other]->Name();
            }
        }
    });
}

// The award cans too are told apart by their colour, and a pale blue diamond can reads as silver under the stage's
// light. Gold and bronze are the closest pair of cans that still reads apart: no other pair may lie closer.
TEST(CelebrationPopupTemplate, EveryAwardCanLooksUnlikeTheOthers) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup = CelebrationTemplate();
        ASSERT_TRUE(popup);
        const Ref<SceneObject> cans[] = {popup->rewardDiamondCan, popup->rewardGoldCan, popup->rewardSilverCan,
                                         popup->rewardBronzeCan};
        std::vector<Vec3> colours;
        for (const Ref<SceneObject>& can : cans) {
            ASSERT_TRUE(can);
            colours.push_back(LookOf(*can, Quat(1, 0, 0, 0)).colour);
        }
        constexpr std::size_t GOLD = 1, BRONZE = 3;
        const float apart = glm::length(colours[GOLD] - colours[BRONZE]);
        for (std::size_t one = 0; one < colours.size(); ++one) {
            for (std::size_t other = one + 1; other < colours.size(); ++other) {
                if (one != GOLD || other != BRONZE) {
                    EXPECT_GE(glm::length(colours[one] - colours[other]), apart)
                        << cans[one]->Name() << " looks like " << cans[other]->Name();
                }
            }
        }
    });
}

// The weekly hunt's stripes fall at the top of their panel's order, so what must stay readable over them, the header's
// letters, the token counter and the buttons, lies on a panel that is drawn after theirs.
TEST(CelebrationPopupTemplate, TheWeeklyHuntStripesFallBehindTheHeaderTheCounterAndTheButtons) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<CelebrationPopup> popup =
            scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup")->Get<CelebrationPopup>();
        ASSERT_TRUE(popup && popup->stripePanel);
        CoroutineUtil::StartCoroutine(popup->AnimateStripes());
        scene.Step();
        const Ref<TextureWidget> stripe = popup->stripePanel->Owner().GetInChildren<TextureWidget>();
        ASSERT_TRUE(stripe);
        const int stripes = stripe->Owner().GetInParents<Panel>()->Depth();
        const Ref<SceneObject> front[] = {Ref<SceneObject>(&popup->_weeklyHuntTopTitleLabel->Owner()),
                                          popup->_tokenCounter, popup->_prizeButtonNormal,
                                          Ref<SceneObject>(&popup->_mysteryBoxMultiplyButton->Owner())};
        for (const Ref<SceneObject>& object : front) {
            ASSERT_TRUE(object);
            EXPECT_GT(object->GetInParents<Panel>()->Depth(), stripes) << object->Name();
        }
    });
}

// The rays behind a weekly hunt's prize reach higher than the header's lower edge on the squatter screens, and the
// stage that they turn on is drawn after the interface: the ribbon and the token counter are drawn with the reward's
// text, over the stage, so that the rays pass behind them. The counter hangs under the ribbon with air between, on
// every shape of screen.
TEST(CelebrationPopupTemplate, TheWeeklyHuntsHeaderStandsOverTheRaysWithItsCounterClearOfTheRibbon) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            const AnsweredPlayer player(width, height);
            PlayersInterface ui;
            RewardManager::AddRewardToUnlock(Reward(Origin::WeeklyChallengeNormal, Type::coins, 500));
            const Ref<SceneObject> shown = ui.ShowCelebration(2);
            ASSERT_TRUE(shown && shown->IsActive());
            const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
            ASSERT_TRUE(popup->_weeklyHuntTopTitle && popup->_weeklyHuntTopTitle->IsActive() && popup->_tokenCounter);
            const std::string size = Format("{0}x{1}", width, height);

            const int overStage = Resources::Load<SceneObject>("Prefabs/Celebration/RewardText")->Layer();
            for (const Ref<SceneObject>& part : {popup->_weeklyHuntTopTitle, popup->_tokenCounter}) {
                EXPECT_EQ(part->GetInParents<Panel>()->Owner().Layer(), overStage) << part->Name();
            }
            popup->_tokenCounter->SetActive(true);
            ui.scene.Step();
            const Transform& space = shown->Node();
            const Bounds ribbon = Widgets::Measure(popup->_weeklyHuntTopTitle->Node(), space);
            const Bounds counter = Widgets::Measure(popup->_tokenCounter->Node(), space);
            constexpr float AIR = 6;  // Units: less, and the pill looks hung from the ribbon's tails.
            EXPECT_GE(ribbon.Min().y - counter.Max().y, AIR) << size;
        });
    }
}

// The award's tier, its largest line, keeps as far from the sides of the narrowest screen as the lines above and below
// it do: a long tier's name shrinks. The interface is 320 units across on every phone, and wider on a tablet.
TEST(CelebrationRewardText, TheAwardsTierKeepsTheMarginOfItsOtherLines) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        ASSERT_TRUE(text && text->awardBigLabel && text->awardTopDescriptionLabel);
        text->SetupAward("Box of Treasures", 10, AwardTierType::Diamond);
        scene.Step();
        ASSERT_EQ(text->awardBigLabel->Text(), Strings::Get("AWARD_CELEBRATION_DIAMOND"));
        constexpr float NARROWEST = 320;  // Units.
        const float margin = (NARROWEST - static_cast<float>(text->awardTopDescriptionLabel->Width())) / 2;
        EXPECT_LE(text->awardBigLabel->PrintedSize().x, NARROWEST - 2 * margin) << text->awardBigLabel->Text();
    });
}

// The titles that stand alone over a prize keep the award's margin from the sides of the narrowest screen: "New High
// Score!" and an unlocked board or character ("Blink Board unlocked!"). An unlock's title has no line limit: one that
// two lines hold at the title's size breaks onto the second at that size, rather than shrinking onto two small lines
// ("Petal Pusher Board unlocked!"); a longer one shrinks as far as it must, in every language.
TEST(CelebrationRewardText, TheTitlesOverAPrizeKeepTheMarginAndTheirSizeInEveryLanguage) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const Ref<CelebrationPopupLabelTemplate> text = RewardText(scene);
        const Ref<CelebrationPopupLabelTemplate> ruler =  // Its title flows at its size onto as many lines as it takes.
            RewardText(scene);
        const Ref<BragCelebrationHandler> brag =
            scene.Spawn<SceneObject>("Prefabs/Celebration/BragCelebration")->Get<BragCelebrationHandler>();
        ASSERT_TRUE(text && text->bigLabel && ruler && ruler->bigLabel && brag && brag->_newHighScoreTopTitle);
        ruler->bigLabel->SetOverflow(TextOverflow::ResizeHeight);
        constexpr float NARROWEST = 320;  // Units.
        constexpr float MARGIN = 20;      // Units, as the award's lines keep.
        const int fullSize = text->bigLabel->FontSize();
        int keptTheirSize = 0;
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            Label& highScore = *brag->_newHighScoreTopTitle;
            highScore.SetText(Strings::Get(StringID::BRAG_CELEBRATION_NEW_HIGHSCORE));
            EXPECT_LE(highScore.PrintedSize().x, NARROWEST - 2 * MARGIN) << highScore.Text();
            std::vector<std::string> unlocked;
            for (const auto& [id, board] : Boards::boardData()) {
                unlocked.push_back(
                    Format(Strings::Get(StringID::BOARD_DISPLAY_NAME_WITH_SUFFIX), Strings::Get(board.name)));
            }
            for (const auto& [id, character] : Characters::characterData()) {
                unlocked.push_back(Strings::Get(character.name));
            }
            for (const std::string& name : unlocked) {
                text->SetupCharacter(name);
                ruler->SetupCharacter(name);
                const Label& title = *text->bigLabel;
                EXPECT_LE(title.PrintedSize().x, NARROWEST - 2 * MARGIN) << title.Text();
                EXPECT_FALSE(title.IsCutShort()) << title.FinalText();
                if (std::ranges::count(ruler->bigLabel->FinalText(), '\n') <= 1) {
                    EXPECT_EQ(title.FinalFontSize(), fullSize) << title.FinalText();
                    ++keptTheirSize;
                }
            }
        }
        EXPECT_GT(keptTheirSize, 0);
    });
}

/// Where the letters of a label stand in a node's space, with that text: its printed size about its middle.
Bounds PrintedBounds(Label& label, const std::string& text, const Transform& space) {
    label.SetText(text);
    const Vec3 middle = Widgets::Measure(label.Node(), space, Inactive::Include).centre;
    const Vec3 half(label.PrintedSize() / 2.0f, 0);
    return Bounds::Between(middle - half, middle + half);
}

// With a friend overtaken, the panel's lower half stacks "You just beat", the friend's framed picture, the name, the
// count of the others and the brag button, each clear of the next, and the button ends above the hint that the popup
// lays under it.
TEST(BragCelebrationHandler, StacksTheOvertakenFriendAboveTheHintWithoutTouching) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<CelebrationPopup> popup =
            scene.Spawn<SceneObject>("Prefabs/Popups/CelebrationPopup")->Get<CelebrationPopup>();
        const Ref<BragCelebrationHandler> brag =
            scene.Spawn<SceneObject>("Prefabs/Celebration/BragCelebration")->Get<BragCelebrationHandler>();
        const Ref<SceneObject> hint = scene.Spawn<SceneObject>("Prefabs/Celebration/Hint");
        ASSERT_TRUE(popup && brag && hint);
        hint->Node().SetLocalPosition(popup->_continueLabelPosition);
        const Transform& space = brag->Node();

        const Bounds justBeat = PrintedBounds(*brag->_justBeatLabel, "You just beat", space);
        const Bounds frame = Widgets::Measure(brag->_friendPicture->Node(), space, Inactive::Include);
        const Bounds name = PrintedBounds(*brag->_firstBeatenFriendLabel, "Ines", space);
        const Bounds left = PrintedBounds(*brag->_beatenFriendsLeftLabel, "and 2 more!", space);
        const Bounds button = Widgets::Measure(brag->_bragGo->Node(), space, Inactive::Include);
        const Ref<Label> hintLabel = hint->GetInChildren<Label>(Inactive::Include);
        ASSERT_TRUE(hintLabel);
        hintLabel->SetText("Tap to continue");
        const Bounds pill = Widgets::Measure(hintLabel->Node(), space, Inactive::Include);

        constexpr float GAP = 4;  // Units of air between two things that must not look stuck together.
        const struct {
            const char* upper;
            Bounds above;
            const char* lower;
            Bounds below;
        } stack[] = {{"just beat", justBeat, "frame", frame},
                     {"frame", frame, "name", name},
                     {"name", name, "others", left},
                     {"others", left, "button", button},
                     {"button", button, "hint", pill}};
        for (const auto& [upper, above, lower, below] : stack) {
            EXPECT_GE(above.Min().y - below.Max().y, GAP)
                << upper << " ends at " << above.Min().y << ", " << lower << " reaches up to " << below.Max().y;
        }
    });
}

TEST(BragCelebrationHandler, ShowsTheScoreAloneToAPlayerWithoutFriendsOnline) {
    InFreshProcess([] {
        TestScene scene;
        StartSaveWithTexts();
        const Ref<BragCelebrationHandler> brag =
            scene.Spawn<SceneObject>("Prefabs/Celebration/BragCelebration")->Get<BragCelebrationHandler>();
        EXPECT_EQ(brag->state(), BragCelebrationHandler::State::BeatenOnlySelf);
        EXPECT_TRUE(brag->_surpassedFriends().empty());
        EXPECT_FALSE(brag->_noFriendsStateGo->ActiveSelf());
        EXPECT_FLOAT_EQ(brag->_newHighScoreTopTitle->Alpha(), 1);
        scene.Run(1.1s);
        EXPECT_TRUE(brag->_noFriendsStateGo->ActiveSelf());
        EXPECT_FALSE(brag->_allFriendsStateGo->ActiveSelf());
        EXPECT_FALSE(brag->_friendPicture->ActiveSelf());
        EXPECT_FLOAT_EQ(brag->_justBeatLabel->Alpha(), 0);
        brag->BragBtnClicked();  // Nobody to brag to: nothing happens.
    });
}

// Once a video has doubled a box's coins, "Doubled!" and "Thanks for watching!" stand over the prize while the coins
// count up in the box at the top. The title hangs just under that box, which hangs from the screen's top edge, on
// every shape of screen: the squat 3:4 one, and a tall phone with a notch and a home bar too, whose cut-outs lower the
// box by the top one and the title by both. Either way the two lines keep clear of the box above them, of each other
// and of the prize under them.
TEST(CelebrationPopupTemplate, TheDoubledPrizesTitleHangsBetweenTheCoinBoxAndThePrize) {
    struct Phone {
        ScreenSize screen;
        ScreenInsets cutOuts;  ///< In points of the screen's height.
    };
    std::vector<Phone> phones;
    for (const ScreenSize& screen : PHONE_SCREENS) {
        phones.push_back({screen, {}});
    }
    phones.push_back({{1080, 2340}, {.top = 50, .bottom = 40, .screenHeight = 844}});  // Some 74 units in all.
    for (const auto& [screen, cutOuts] : phones) {
        InFreshProcess([&] {
            const AnsweredPlayer player(screen.width, screen.height);
            const bool notched = cutOuts.screenHeight > 0;
            GiveThePhoneCutOuts(cutOuts);
            PlayersInterface ui;
            ASSERT_EQ(SafeArea::IsRestricted(), notched);
            const Shared<CelebrationReward> reward = Reward(Origin::MysteryBox, Type::coins, 1000);
            ASSERT_EQ(MysteryBox::GetMultiplierForReward(*reward), MysteryBox::Multipliers::x2);
            RewardManager::AddRewardToUnlock(reward);
            const Ref<SceneObject> shown = ui.ShowCelebration(1);
            ASSERT_TRUE(shown && shown->IsActive());
            const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
            const Ref<CoinBoxSizer> coinBox = shown->GetInChildren<CoinBoxSizer>();
            ASSERT_TRUE(popup && coinBox);
            const Transform& space = shown->Node();
            const Bounds box = Widgets::Measure(coinBox->Node(), space);

            // The text is made as the popup makes it: where it lays it, in a layer as large as the screen. Without an
            // overlay camera, as here, that layer is the popup's own.
            const Ref<SceneObject> made = Instantiate(popup->rewardLabelTemplate, Ref<Transform>(&shown->Node()));
            made->Node().SetLocalPosition(popup->_labelPosition);
            const Ref<CelebrationPopupLabelTemplate> text = made->Get<CelebrationPopupLabelTemplate>();
            ASSERT_TRUE(text);
            text->Init(shown->Get<Panel>()->Depth());
            text->SetupMultiply(*reward);
            ui.scene.Step();
            const Bounds title = PrintedBounds(*text->doubleUpTitleLabel, "Doubled!", space);
            const Bounds thanks = PrintedBounds(*text->doubleUpSubLabel, "Thanks for watching!", space);

            const Ref<SceneObject> menus = ui.scene.Spawn<SceneObject>("Prefabs/Menu/MenuElements3D");
            const Transform* anchor = CelebrationAnchor(menus->Node());
            ASSERT_NE(anchor, nullptr);
            static constexpr float PRIZE_HALF_HEIGHT = 35;  // Units: a coin at its full size.
            const float prizeTop = anchor->Position().y + CelebrationPopup::FIRST_SLOT_POSITION.y + PRIZE_HALF_HEIGHT;

            constexpr float GAP = 4;
            // Just under the box: no further than the bottom cut-out, by which the title comes down more than the box.
            const float hangs = 20 + static_cast<float>(SafeArea::OFFSET_BOTTOM());
            const std::string size = Format("{0}x{1}{2}", screen.width, screen.height, notched ? " notched" : "");
            EXPECT_GE(box.Min().y - title.Max().y, GAP) << size;
            EXPECT_LE(box.Min().y - title.Max().y, hangs) << size;
            EXPECT_GE(title.Min().y - thanks.Max().y, GAP) << size;
            EXPECT_GE(thanks.Min().y - prizeTop, GAP) << size;
        });
    }
}

// On a phone with a notch the weekly hunt's header, its ribbon and the token counter under it, comes down by the
// notch's height, so that it keeps under the notch what it shows elsewhere.
TEST(CelebrationPopupTemplate, TheWeeklyHuntsHeaderComesDownUnderANotch) {
    for (const bool notched : {false, true}) {
        InFreshProcess([&] {
            const AnsweredPlayer player(1080, 2340);
            if (notched) {
                SystemFacts::Current().platform = PlatformKind::iOS;
                GameHooks::iosInsets = [] { return ScreenInsets{.top = 50, .bottom = 40, .screenHeight = 844}; };
            }
            PlayersInterface ui;
            ASSERT_EQ(SafeArea::IsRestricted(), notched);
            const Shared<CelebrationReward> reward = Reward(Origin::WeeklyChallengeNormal, Type::token, 1);
            reward->characterId = CharacterId::slick;
            RewardManager::AddRewardToUnlock(reward);
            Navigation::PushCelebrationPopup();
            ui.scene.Run(std::chrono::seconds(5));
            const Ref<SceneObject> shown = Navigation::GetScreenFromCache(UIScreens::CELEBRATION_POPUP);
            ASSERT_TRUE(shown && shown->IsActive());
            const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
            ASSERT_TRUE(popup->_weeklyHuntTopTitle->IsActive() && popup->_tokenCounter->IsActive());

            const Ref<SceneObject> layout = Resources::Load<SceneObject>("Prefabs/Popups/CelebrationPopup");
            const Rect screen = WidgetRoot::ScreenIn(shown->Node());
            const struct {
                const char* path;
                Ref<SceneObject> part;
            } parts[] = {{"Front/Header/WeeklyHuntTitle", popup->_weeklyHuntTopTitle},
                         {"Front/Header/TokenCounter", popup->_tokenCounter}};
            for (const auto& [path, part] : parts) {
                // Where the layout hangs it, under the top edge.
                const Ref<Transform> laidOut = layout->Node().Find(path);
                ASSERT_TRUE(laidOut) << path;
                const float hung = -static_cast<float>(laidOut->Owner().Get<Widget>()->AnchorAt(Edge::Top).offset);
                const float fromTop = screen.Max().y - Widgets::Measure(part->Node(), shown->Node()).Max().y;
                EXPECT_NEAR(fromTop, hung + static_cast<float>(SafeArea::OFFSET_TOP()), 0.5f)
                    << path << (notched ? " notched" : "");
            }
        });
    }
}

/// A celebration whose first prize a video has doubled, as the doubled prize shows: the popup and the reward's text.
struct DoubledPrize {
    Ref<SceneObject> shown;
    Ref<CelebrationPopup> popup;
    Ref<CelebrationPopupLabelTemplate> text;
};

/// Shows the celebration of the prizes queued so far, opens the first as a player would and watches the video that its
/// button offers to double it.
void ShowTheFirstPrizeDoubled(PlayersInterface& ui, DoubledPrize& doubled) {
    const Ref<SceneObject> shown = ui.ShowCelebration(2);
    ASSERT_TRUE(shown && shown->IsActive());
    const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
    const Ref<MysteryBoxMultiplyButton> offer = shown->GetInChildren<MysteryBoxMultiplyButton>();
    ASSERT_TRUE(popup && offer);
    ASSERT_TRUE(ui.OpenTheNextPrize(*popup));
    offer->OnVideoWatched();
    ui.scene.Run(std::chrono::seconds(3));
    const Ref<CelebrationPopupLabelTemplate> text = shown->GetInChildren<CelebrationPopupLabelTemplate>();
    ASSERT_TRUE(text && text->doubleUpEventStateGO->IsActive());
    doubled = {shown, popup, text};
}

// A doubled token prize tells how many more tokens the next outfit needs once the extra is in: what the counter over it
// leaves to go. Five tokens doubled to ten, of the fifty that Dash's Night Shift costs, leave forty. An extra that
// completes the outfit tells that it is unlocked, as a prize that completes one does, while the counter, whose tokens
// went into it, starts on the next outfit.
TEST(CelebrationPopupTemplate, ADoubledTokensProgressAgreesWithItsCounter) {
    const struct {
        int collectedBefore;
        const char* counter;
        int remaining;  ///< Tokens that the line says are still missing; 0 for the unlocked outfit.
    } cases[] = {{0, "10 / 50", 40}, {40, "0 / 500", 0}};
    for (const auto& [collectedBefore, counter, remaining] : cases) {
        InFreshProcess([&] {
            const AnsweredPlayer player(540, 960);
            InventorySave::collectedCharacterTokens()[CharacterId::slick] = collectedBefore;
            PlayersInterface ui;
            const Shared<CelebrationReward> reward = Reward(Origin::MysteryBox, Type::token, 5);
            reward->characterId = CharacterId::slick;
            RewardManager::AddRewardToUnlock(reward);
            DoubledPrize doubled;
            ASSERT_NO_FATAL_FAILURE(ShowTheFirstPrizeDoubled(ui, doubled));
            const auto& [shown, popup, text] = doubled;

            EXPECT_EQ(popup->_tokenCounterLabel->Text(), counter) << collectedBefore;
            const std::string line =
                remaining > 0
                    ? Format(Strings::Get(StringID::TOKEN_COLLECT_MORE_TO_UNLOCK), remaining, "Dash", "Night Shift")
                    : Format(Strings::Get(StringID::TOKEN_UNLOCKED_OUTFIT), "Dash", "Night Shift");
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(text->doubleUpDescribtionLabel->Text(), line) << collectedBefore;
        });
    }
}

// A doubled token prize keeps its counter, which now counts the extra too, while "Doubled!" and "Thanks for
// watching!" take the place under the coin box where the counter hung: on every shape of screen the counter moves out
// of their way, to the top beside the coin box, whole on the screen and clear of the box. The next token prize finds
// it back in its own place, in the middle under the box.
TEST(CelebrationPopupTemplate, ADoubledTokensCounterKeepsClearOfTheDoubledTitle) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            const AnsweredPlayer player(width, height);
            PlayersInterface ui;
            for (const int amount : {5, 3}) {
                const Shared<CelebrationReward> reward = Reward(Origin::MysteryBox, Type::token, amount);
                reward->characterId = CharacterId::slick;
                RewardManager::AddRewardToUnlock(reward);
            }
            RewardManager::canShowMultipleQueuedCelebrations = true;  // Both in one showing.
            DoubledPrize doubled;
            ASSERT_NO_FATAL_FAILURE(ShowTheFirstPrizeDoubled(ui, doubled));
            const auto& [shown, popup, text] = doubled;
            ASSERT_TRUE(popup->_tokenCounter->IsActive());
            ASSERT_FALSE(text->doubleUpTitleLabel->Text().empty() || text->doubleUpSubLabel->Text().empty())
                << "the two lines are there to keep clear of";

            const Transform& space = shown->Node();
            const Rect screen = WidgetRoot::ScreenIn(space);
            const Bounds counter = Widgets::Measure(popup->_tokenCounter->Node(), space);
            const Bounds box = Widgets::Measure(shown->GetInChildren<CoinBoxSizer>()->Node(), space);
            const Bounds title = PrintedBounds(*text->doubleUpTitleLabel, text->doubleUpTitleLabel->Text(), space);
            const Bounds thanks = PrintedBounds(*text->doubleUpSubLabel, text->doubleUpSubLabel->Text(), space);
            constexpr float GAP = 4;  // Units.
            const auto apart = [&](const Bounds& one, const Bounds& other) {
                return one.Max().x + GAP <= other.Min().x || other.Max().x + GAP <= one.Min().x ||
                       one.Max().y + GAP <= other.Min().y || other.Max().y + GAP <= one.Min().y;
            };
            const std::string size = Format("{0}x{1}", width, height);
            EXPECT_TRUE(apart(counter, title)) << size;
            EXPECT_TRUE(apart(counter, thanks)) << size;
            EXPECT_TRUE(apart(counter, box)) << size;
            EXPECT_GE(counter.Min().x, screen.Min().x + GAP) << size;
            EXPECT_LE(counter.Max().x, screen.Max().x - GAP) << size;
            EXPECT_LE(counter.Max().y, screen.Max().y - GAP) << size;

            popup->StopWaitingForInput();
            ASSERT_TRUE(ui.OpenTheNextPrize(*popup));
            const Bounds resting = Widgets::Measure(popup->_tokenCounter->Node(), space);
            EXPECT_NEAR(resting.centre.x, screen.Centre().x, 1) << size;
            EXPECT_GE(box.Min().y - resting.Max().y, GAP) << size;
        });
    }
}

// A box's prize list opens over the celebration, whose hint and coin box, drawn over the stage, make way for it:
// nothing of "Tap to open", its dark backing neither, nor the box's coins and keys show on the list, whose close
// button lies where the box does; once the list has closed, both are back.
TEST(CelebrationPopupTemplate, TheHintAndTheCoinBoxMakeWayForThePrizeList) {
    InFreshProcess([] {
        const ScratchFolder data;
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        TestScene scene;
        scene.Spawn("Interface");
        scene.Step();
        RewardManager::AddRewardToUnlock(Reward(Origin::MysteryBox, Type::coins, 500));
        Navigation::PushCelebrationPopup();
        scene.Run(std::chrono::seconds(3));
        const Ref<SceneObject> shown = Navigation::GetScreenFromCache(UIScreens::CELEBRATION_POPUP);
        ASSERT_TRUE(shown && shown->IsActive());
        const Ref<CelebrationPopup> popup = shown->Get<CelebrationPopup>();
        const Ref<Transform> hint = shown->Node().Find("Hint");
        const Ref<Transform> box = shown->Node().Find("CoinboxQuick");
        ASSERT_TRUE(popup && hint && box);
        const auto showing = [&](const Transform& part) {
            std::vector<std::string> parts;
            for (const Ref<Widget>& widget : part.Owner().GetAll<Widget>(Reach::Subtree, Inactive::Include)) {
                if (widget->Enabled() && widget->Owner().IsActive()) {
                    parts.emplace_back(widget->Owner().Name());
                }
            }
            return parts;
        };
        ASSERT_FALSE(showing(*hint).empty()) << "the hint never showed";
        ASSERT_FALSE(showing(*box).empty()) << "the coin box never showed";

        popup->PrizeListNormalClicked();
        scene.Step();
        ASSERT_TRUE(Navigation::IsPopupInQueue("PrizeMBPopup"));
        EXPECT_EQ(showing(*hint), std::vector<std::string>{});
        EXPECT_EQ(showing(*box), std::vector<std::string>{});

        Navigation::RemovePopup("PrizeMBPopup");
        scene.Step();
        EXPECT_NE(showing(*hint), std::vector<std::string>{});
        EXPECT_NE(showing(*box), std::vector<std::string>{});
    });
}

}  // namespace
}  // namespace zemlin
