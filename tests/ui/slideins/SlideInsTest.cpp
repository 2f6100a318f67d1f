#include <cctype>
#include <chrono>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/Layers.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "save/facades/AdsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "startup/Startup.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/UIScreenController.h"
#include "ui/slideins/SlideIn.h"
#include "ui/slideins/UISlideIn.h"
#include "ui/slideins/UISlideInBanners.h"
#include "ui/slideins/UISlideInCharacterEventHelper.h"
#include "ui/slideins/UISlideInCloudSave.h"
#include "ui/slideins/UISlideInMissionSetHelper.h"
#include "ui/slideins/UISlideInSpinner.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;
using Kind = SlideInData::SlideInType;

/// The interface with the shipped banners, for a player who has answered the age question.
struct Banners {
    Banners() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        controller = scene.Spawn<UIScreenController>("Interface");
        scene.Step(3);  // The banners are made, and preloaded for two frames.
    }

    void Queue(Kind kind, std::string text = "Jump 10 times") {
        SlideIn slideIn;
        slideIn.type = kind;
        slideIn.stringValue = std::move(text);
        controller->QueueSlideIn(slideIn);
    }

    /// The banner of that type, whether it shows or not.
    template <class T>
    Ref<T> Banner() const {
        return controller->Owner().GetInChildren<T>(Inactive::Include);
    }

    static bool Shows(const Ref<SceneObject>& banner, std::string_view part) {
        const Ref<Transform> found = banner->Node().Find(part);
        return found && found->Owner().IsActive();
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<UIScreenController> controller;
};

TEST(SlideIns, TheWaitingBannerTurnsItsWheelByEighthsAndStaysUntilItsOwnerHidesIt) {
    TestScene scene{10};
    const Ref<SceneObject> banner = scene.Spawn("SpinnerBanner");
    scene.Step();
    banner->Get<UISlideInSpinner>()->SetupSlidein("Connecting");
    EXPECT_EQ(banner->Node().Find("Message")->Owner().Get<Label>()->Text(), "Connecting");

    // A step once more than a tenth of a second has gathered: the first frame's tenth is not yet more.
    scene.Step(3);
    const Vec3 pointer = banner->Node().Find("Wheel")->LocalRotation() * Vec3(1, 0, 0);
    EXPECT_NEAR(pointer.x, 0, 1e-4f) << "two steps of 45 degrees";
    EXPECT_NEAR(pointer.y, -1, 1e-4f) << "clockwise";

    scene.Step(60);
    EXPECT_TRUE(banner->IsActive()) << "no timer slides it out";
}

TEST(SlideIns, ShowThreeSecondsAndLetTheNextComeASecondAfterTheSlideOutAlsoWhileTheGameStandsStill) {
    InFreshProcess([] {
        Banners ui;
        Time::SetScale(0);
        const Ref<UISlideInMissionHelper> mission = ui.Banner<UISlideInMissionHelper>();
        ASSERT_TRUE(mission);
        ui.Queue(Kind::Mission);
        ui.Queue(Kind::Text);
        ui.scene.Step();
        EXPECT_TRUE(mission->Owner().IsActive());
        EXPECT_EQ(ui.controller->waitingSlideIns(), 1);

        ui.scene.Run(1s);
        EXPECT_NEAR(mission->Node().LocalPosition().y, mission->posOn.y, 0.5f) << "slid in";
        ui.scene.Run(1.9s);
        EXPECT_NEAR(mission->Node().LocalPosition().y, mission->posOn.y, 0.5f) << "still in view before 3 s";
        ui.scene.Run(0.3s);
        EXPECT_GT(mission->Node().LocalPosition().y, mission->posOn.y + 1) << "sliding out after 3 s";
        EXPECT_EQ(ui.controller->waitingSlideIns(), 1);

        ui.scene.Run(1s);
        EXPECT_FALSE(mission->Owner().IsActive());
        EXPECT_EQ(ui.controller->waitingSlideIns(), 0) << "the next one showed";
        EXPECT_TRUE(ui.Banner<UISlideInText>()->Owner().IsActive());
    });
}

TEST(SlideIns, ACoinAmountSetWhileTheMissionSetBannerShowsNeitherHidesItNorHoldsUpTheQueue) {
    InFreshProcess([] {
        Banners ui;
        const auto banner = ui.Banner<UISlideInMissionSetHelper>();
        ASSERT_TRUE(banner);
        ui.Queue(Kind::MissionSet);
        ui.Queue(Kind::Text);
        ui.scene.Step();
        ui.controller->SetCoinRewardAmount(750);
        EXPECT_TRUE(banner->Owner().IsActive());

        ui.scene.Run(4.5s);
        EXPECT_EQ(ui.controller->waitingSlideIns(), 0) << "the banner reported back";
        EXPECT_TRUE(ui.Banner<UISlideInText>()->Owner().IsActive());

        // Set before it is queued, the amount shows on the daily word's banner, which stays hidden meanwhile.
        ui.scene.Run(4.5s);
        ui.controller->SetCoinRewardAmount(1200);
        EXPECT_FALSE(banner->Owner().IsActive());
        ui.Queue(Kind::LettersCompleteCoins);
        ui.scene.Step();
        const Ref<Transform> amount = banner->Node().Find("Body/CoinAmount");
        ASSERT_TRUE(amount);
        EXPECT_TRUE(amount->Owner().IsActive());
        EXPECT_EQ(amount->Owner().Get<Label>()->Text(), "1200");
    });
}

TEST(SlideIns, TheMissionSetBannerPaysASuperMysteryBoxOnlyBeyondTheStoryline) {
    const struct {
        int completedSets;
        bool superBox;
    } cases[] = {{5, false}, {30, false}, {31, true}};
    for (const auto& [completedSets, superBox] : cases) {
        InFreshProcess([&] {
            Banners ui;
            PlayerSave::SetMissionSetCompletedCount(completedSets);
            ui.Queue(Kind::MissionSet);
            ui.scene.Step();
            const Ref<SceneObject> banner = &ui.Banner<UISlideInMissionSetHelper>()->Owner();
            EXPECT_EQ(Banners::Shows(banner, "Body/SuperMysteryBox"), superBox) << completedSets;
            EXPECT_EQ(Banners::Shows(banner, "Body/Reward"), !superBox) << completedSets;
        });
    }
}

TEST(SlideIns, TheAwardBannerShowsTheTiersCanWithAStarForDiamondOnly) {
    InFreshProcess([] {
        Banners ui;
        const Ref<UISlideInAwards> banner = ui.Banner<UISlideInAwards>();
        ASSERT_TRUE(banner);
        const Ref<Sprite> icon = banner->Node().Find("Body/IconFrame/Icon")->Owner().Get<Sprite>();
        const struct {
            AwardTierType tier;
            const char* can;
            bool star;
        } cases[] = {
            {AwardTierType::Diamond, "icon_diamond_can", true}, {AwardTierType::Silver, "icon_silver_can", false},
            {AwardTierType::None, "icon_silver_can", false},  // An unknown tier changes nothing.
            {AwardTierType::Gold, "icon_gold_can", false},      {AwardTierType::Diamond, "icon_diamond_can", true},
            {AwardTierType::None, "icon_diamond_can", true},    {AwardTierType::Bronze, "icon_bronze_can", false}};
        for (const auto& [tier, can, star] : cases) {
            SlideIn slideIn;
            slideIn.type = Kind::Awards;
            slideIn.awardTierType = tier;
            slideIn.stringValue = "Jumper";
            banner->SetupSlideIn(slideIn);
            EXPECT_EQ(icon->SpriteName(), can) << static_cast<int>(tier);
            EXPECT_EQ(Banners::Shows(&banner->Owner(), "Body/IconFrame/Star"), star) << static_cast<int>(tier);
        }
    });
}

TEST(SlideIns, ACharacterNameLightsTheLettersFoundWhateverBlanksStandAmongThem) {
    InFreshProcess([] {
        TestScene scene;
        const auto banner = scene.Spawn<UISlideInCharacterEventHelper>("Prefabs/SlideIns/UISlideInCharacterEvent");
        const std::string gold = "[EECC32]", white = "[FFFFFF]", grey = "[4B4B4B]";
        // Index 2: three letters are found; the blank counts for none and is left untinted.
        const auto texts = banner->Tinted("Ab Cd", 2);
        EXPECT_EQ(texts.text, gold + "A " + gold + "b   " + gold + "C " + white + "d");
        EXPECT_EQ(texts.shadow, grey + "A " + grey + "b   " + grey + "C " + grey + "d");
        EXPECT_EQ(banner->Tinted("", 0).text, "");
    });
}

/// Also the bytes of a letter beyond ASCII, as the Spanish opening mark.
bool IsPunctuation(char byte) {
    return byte != ' ' && std::isalnum(static_cast<unsigned char>(byte)) == 0;
}

// The found name is spelled out with a blank between its letters, so a single blank after it ran it into the word
// that follows ("D A S Hcomplete!" to the eye): in every language the name stands as far from its neighbours as the
// words of a two-word name stand apart.
TEST(SlideIns, TheFoundNameStandsApartFromTheWordsAroundIt) {
    InFreshProcess([] {
        Banners ui;
        const Ref<UISlideInCharacterEventRewardHelper> banner = ui.Banner<UISlideInCharacterEventRewardHelper>();
        const Ref<Transform> line = banner ? banner->Node().Find("Body/Line1") : Ref<Transform>();
        ASSERT_TRUE(line && line->Owner().Get<Label>());
        const std::string spelled = "R E E L   R E M Y";
        Strings::Init(*LocaleData::instance());
        ASSERT_GE(Strings::languages().size(), 6u);
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            banner->SetupSlideIn(SlideIn{.type = Kind::CharacterEventWordReward, .stringValue = "REEL REMY"});
            const std::string text = line->Owner().Get<Label>()->Text();
            const std::size_t at = text.find(spelled);
            ASSERT_NE(at, std::string::npos) << text;
            const std::string_view before = std::string_view(text).substr(0, at);
            const std::string_view after = std::string_view(text).substr(at + spelled.size());
            EXPECT_TRUE(before.empty() || before.ends_with("   ") || IsPunctuation(before.back()))
                << language.resourcesPath << ": " << text;
            EXPECT_TRUE(after.empty() || after.starts_with("   ") || IsPunctuation(after.front()))
                << language.resourcesPath << ": " << text;
        }
    });
}

// Signed in again, the banner greets the player by name over two lines, each language with its own punctuation:
// French sets a space that never breaks before its "!", Spanish opens the greeting with "¡".
TEST(SlideIns, TheWelcomeBackBannerPunctuatesTheGreetingAsEachLanguageDoes) {
    const struct {
        const char* language;
        const char* top;
        const char* bottom;
    } cases[] = {
        {"en", "Welcome back,", "Player!"},
        {"fr", "Bon retour,", "Joueur\u00a0!"},
        {"es", "\u00a1Hola de nuevo,", "Jugador!"},
    };
    InFreshProcess([&] {
        Banners ui;
        Ref<UISlideInCloudSave> banner;
        for (const Ref<UISlideInCloudSave>& each :
             ui.controller->Owner().GetAll<UISlideInCloudSave>(Reach::Subtree, Inactive::Include)) {
            banner = each->Owner().Name() == "UISlideInCloudSave" ? each : banner;
        }
        ASSERT_TRUE(banner);
        const Ref<Transform> top = banner->Node().Find("Body/TopLine");
        const Ref<Transform> bottom = banner->Node().Find("Body/BottomLine");
        ASSERT_TRUE(top && bottom);
        Strings::Init(*LocaleData::instance());
        for (const auto& row : cases) {
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                if (language.locale && language.locale->language == row.language) {
                    Strings::SetLanguage(&language);
                }
            }
            banner->SetupOk();
            EXPECT_EQ(top->Owner().Get<Label>()->Text(), row.top) << row.language;
            EXPECT_EQ(bottom->Owner().Get<Label>()->Text(), row.bottom) << row.language;
        }
    });
}

/// Where a widget falls in the order of drawing: the depth of the camera that draws its panel's layer, the panel's
/// depth and its own. None while no camera draws it.
std::optional<std::tuple<float, int, int>> DrawnAt(const Widget& widget) {
    const Ref<Panel> panel = widget.Owner().GetInParents<Panel>();
    const Ref<Camera> camera = panel ? Camera::ForLayer(panel->Owner().Layer()) : Ref<Camera>();
    if (!camera) {
        return std::nullopt;
    }
    return std::tuple(camera->Depth(), panel->Depth(), widget.Depth());
}

// A banner drops over whatever a screen shows at its top: on the pause screen that is the tournament's medals, which
// the menus' 3D camera draws after the interface. In the game's own scene the controller's overlay layer, which holds
// the banners and the floating coin texts, comes after every camera of the menus' models, and the banners keep their
// place among the flat parts: over the overlays that hold the interface still, under the texts that the celebration
// lays over its stage.
TEST(SlideIns, TheGamesBannersAreDrawnOverTheMenusModelsAndUnderTheCelebrationsTexts) {
    InFreshProcess([] {
        const ScratchFolder data;
        TestScene scene;
        Startup startup;
        startup.dataFolder = data.Path();
        startup.Prepare();
        AnswerFirstLaunchQuestions();
        startup.OpenFirstScene();
        ASSERT_TRUE(scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s)) << "the game scene opens";
        scene.Step(3);  // The banners are made, and preloaded for two frames.
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        ASSERT_TRUE(screens && screens->Camera3D && screens->Camera3DClip);
        SlideIn slideIn;
        slideIn.type = Kind::Mission;
        slideIn.stringValue = "Jump 10 times";
        screens->QueueSlideIn(slideIn);
        scene.Step();
        const Ref<UISlideInMissionHelper> banner = Scene::FindFirst<UISlideInMissionHelper>();
        ASSERT_TRUE(banner && banner->Owner().IsActive());
        const Ref<Transform> fill = banner->Node().Find("Body/Fill");
        ASSERT_TRUE(fill && fill->Owner().Get<Widget>());
        const auto drawn = DrawnAt(*fill->Owner().Get<Widget>());
        ASSERT_TRUE(drawn) << "a camera draws the banner";
        const Ref<SceneObject> overlayLayer = *Type::Of(*screens)
                                                   .FindMember("_overlayLayer")
                                                   ->Get(TypedPointer::ToObject(*screens))
                                                   .As<Ref<SceneObject>>();
        ASSERT_TRUE(overlayLayer);
        bool underOverlayLayer = false;
        for (Ref<Transform> parent = banner->Node().Parent(); parent && !underOverlayLayer; parent = parent->Parent()) {
            underOverlayLayer = parent == Ref<Transform>(&overlayLayer->Node());
        }
        EXPECT_TRUE(underOverlayLayer) << "the banner hangs from the overlay layer";

        const Ref<Camera> stage =
            Resources::Load<SceneObject>("Prefabs/Popups/CelebrationPopup")->GetInChildren<Camera>(Inactive::Include);
        ASSERT_TRUE(stage && stage->Sees(Layers::Instance().CELEBRATION));
        // The coins that a friend's pouch pays float up from the same layer, over the models too.
        screens->SpawnCollectText({}, "25");
        const Ref<Transform> collectText = overlayLayer->Node().Find("CollectText");
        ASSERT_TRUE(collectText && collectText->Owner().Get<Label>());
        const auto floating = DrawnAt(*collectText->Owner().Get<Label>());
        ASSERT_TRUE(floating) << "a camera draws the collect text";
        for (const Camera* models : {screens->Camera3D.Get(), screens->Camera3DClip.Get(), stage.Get()}) {
            EXPECT_GT(std::get<0>(*drawn), models->Depth())
                << models->Owner().Name() << " draws its models over the banner";
            EXPECT_GT(std::get<0>(*floating), models->Depth())
                << models->Owner().Name() << " draws its models over the collect text";
        }
        for (const Ref<SceneObject>& overlay : {screens->adsOverlay, screens->cloudSaveOverlay}) {
            ASSERT_TRUE(overlay && overlay->Get<Widget>());
            const auto under = DrawnAt(*overlay->Get<Widget>());
            ASSERT_TRUE(under) << overlay->Name();
            EXPECT_LT(*under, *drawn) << overlay->Name();
        }
        const Ref<SceneObject> text = Resources::Load<SceneObject>("Prefabs/Celebration/RewardText");
        const Ref<Panel> textPanel = text->Get<Panel>();
        ASSERT_TRUE(textPanel);
        const Ref<Camera> textCamera = Camera::ForLayer(text->Layer());
        ASSERT_TRUE(textCamera);
        EXPECT_GT(std::tuple(textCamera->Depth(), textPanel->Depth(), 0), *drawn) << "the celebration's reward text";
    });
}

}  // namespace
}  // namespace zemlin
