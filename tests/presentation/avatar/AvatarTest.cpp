/*
 * Tests how a character is dressed, posed and animated: materials, idle clips, eyes, the freeze on
 * the character screen, outfits, props and key-frame actions. Most tests build an AvatarFixture,
 * which sets up the data folder, device and save and then spawns a CharacterRig; EyeFixture and
 * FreezeFixture add their own components to that rig. A test calls a component, steps the scene,
 * and reads the result from the rig's nodes, materials, shape weights or clip states. The tests on
 * shipped content choose that content before the fixture loads anything, then spawn a whole
 * CharacterModel.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "engine/animation/ClipState.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "presentation/avatar/AvatarAnimations.h"
#include "presentation/avatar/AvatarEyeAnimation.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/avatar/CharacterProps.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/avatar/PropBlendShapeController.h"
#include "presentation/avatar/SpecialAssetAttachment.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "presentation/character/CharacterMaterial.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRig.h"
#include "presentation/character/KeyFrameAction.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/ShippedContent.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Kind = CharacterMaterial::CharacterMaterialShaderType;
using Level = DeviceInfo::PerformanceLevel;

/// The phone and a save, as the menus have them, with the shared rig worn by the runner.
struct AvatarFixture {
    // The data folder is set before the save is initialised, and the rig is spawned last, when the
    // device and the save are both there.
    AvatarFixture() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        rig = scene.Spawn<CharacterRig>("Characters/Slick");
    }

    // Being declared first, the folder exists before the constructor's body uses its path, and it
    // is destroyed last, after the rig and the scene.
    ScratchFolder data;
    TestScene scene;
    Ref<CharacterRig> rig;
};

TEST(CharacterMaterial, TakesTheTemplateOfItsKindAndLevel) {
    // The kind gives the middle of the name and the level its suffix: Low is LOD0, Medium LOD1 and
    // High LOD2.
    const struct {
        Kind kind;
        Level level;
        const char* path;
    } cases[] = {
        {Kind::Additive, Level::Medium, "Materials/avatar_additive_LOD1"},
        {Kind::Shine, Level::High, "Materials/avatar_shine_LOD2"},
        {Kind::Default, Level::Low, "Materials/avatar_default_LOD0"},
        {Kind::Shine, Level::Low, "Materials/avatar_shine_LOD0"},
    };
    for (const auto& [kind, level, path] : cases) {
        EXPECT_EQ(CharacterMaterial::GetMaterialPath(kind, level), path) << path;
    }
}

TEST(CharacterMaterial, AForcedShineIsPlainAndEachRequestGetsItsOwnCopy) {
    InFreshProcess([] {
        AvatarFixture fixture;
        std::vector<Ref<Material>> made;
        // The completion stores into made by reference, and made is read right after the loop with
        // no frame between, so the requests have to finish before they return.
        const auto keep = Unowned([&made](Ref<Material> material) { made.push_back(material); });
        for (int request = 0; request < 2; ++request) {
            // GetMaterialPath would give avatar_shine_LOD0 for this kind and level, yet the copies
            // are expected to have the shader of avatar_default_LOD0.
            CharacterMaterial::Request("", Kind::Shine, true, Level::Low, false, keep);
        }
        const Ref<Material> plain = Resources::Load<Material>("Materials/avatar_default_LOD0");
        ASSERT_EQ(made.size(), 2u) << "the completion runs, with or without a texture";
        // The checks below read through all three references, so a missing one has to end the test
        // here.
        ASSERT_TRUE(made[0] && made[1] && plain);
        EXPECT_NE(made[0].Get(), made[1].Get());
        for (const Ref<Material>& material : made) {
            EXPECT_NE(material.Get(), plain.Get()) << "the caller owns a copy, never the template";
            EXPECT_EQ(material->GetShader().Get(), plain->GetShader().Get());
            EXPECT_FALSE(material->MainTexture());
        }
    });
}

/// Which clip each play started, in order, read off the clip player frame by frame.
std::vector<std::string> PlaysDuring(TestScene& scene, ClipPlayer& player, int frames) {
    std::vector<std::string> plays;
    std::string last;
    float lastTime = 0;
    for (int frame = 0; frame < frames; ++frame) {
        scene.Step();
        // The name and time seen last are shared by all states, so this relies on one state being
        // enabled at a time. Two enabled together would be counted as new plays on each frame.
        for (const Ref<ClipState>& state : player.States()) {
            if (!state->Enabled()) {
                continue;
            }
            // A new name means another clip has started. The same name with an earlier time means
            // the clip started over, which is how two breaths in a row are told apart.
            if (state->Name() != last || state->Time() < lastTime) {
                plays.push_back(state->Name());
            }
            last = state->Name();
            lastTime = state->Time();
        }
    }
    return plays;
}

TEST(AvatarAnimations, AlternatesTheOneIdleWithTwoBreathsAndTheBreathItself) {
    InFreshProcess([] {
        AvatarFixture fixture;
        // The test content's "tricky" idles hold one clip, the wave.
        SceneObject& character = Scene::Create("tricky");
        // The character is named only by the object that carries the bundle. The breath has to be
        // in the bundle before Initialize reads it.
        const Ref<CharacterAssetsBundle> bundle = character.Add<CharacterAssetsBundle>();
        bundle->Breath = Resources::Load<MotionClip>("Characters/Idles/breath");
        const Ref<AvatarAnimations> idles = fixture.rig->AvatarAnimations();
        ASSERT_TRUE(idles);
        idles->Initialize(bundle, 0);
        idles->StartIdleAnimations();
        ASSERT_EQ(idles->Idles().size(), 2u) << "the idle and the breath";

        const std::vector<std::string> plays = PlaysDuring(fixture.scene, *fixture.rig->CharacterAnimation(), 60 * 26);
        // Each pick is followed by two breaths, and never repeats while the other is there: the wave, the breath
        // picked as an idle, the wave again, whichever the first draw took.
        ASSERT_GE(plays.size(), 10u);
        // Plays 0, 3, 6 and 9 are the picks and the two after each are breaths. If the wave is
        // drawn first, the list runs wave, breath, breath, breath, breath, breath, wave.
        for (std::size_t play = 0; play < 10; ++play) {
            if (play % 3 != 0) {
                EXPECT_EQ(plays[play], "breath") << play;
            } else if (play >= 3) {
                EXPECT_NE(plays[play], plays[play - 3]) << play;
            }
        }
        // Since neighbouring picks differ and there are two idles, one of the first two picks has
        // to be the wave.
        EXPECT_TRUE(plays[0] == "wave" || plays[3] == "wave");
    });
}

TEST(AvatarAnimations, ReadsTheFaceFromTheControllersPlacement) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<AvatarAnimations> idles = fixture.rig->AvatarAnimations();
        // The controller's transform carries the face: its position holds shapes 0 to 2, its
        // rotation is read for shape 3 and its scale for shape 6.
        Transform& controller = *fixture.rig->BlendShapeController();
        controller.SetLocalPosition({0.3f, -0.6f, 1.5f});
        controller.SetLocalScale({0.25f, 0, 0});
        // A turn whose quaternion has x = -0.7.
        controller.SetLocalRotation(Quat(0.714143f, -0.7f, 0, 0));
        // The sign is dropped and the size is limited to 1: -0.6 gives 60, 1.5 gives 100 and the
        // rotation's -0.7 gives 70. An index beyond the ones the controller holds, such as 9 or
        // -1, gives 0.
        const struct {
            int index;
            float weight;
        } cases[] = {{0, 30}, {1, 60}, {2, 100}, {3, 70}, {6, 25}, {9, 0}, {-1, 0}};
        for (const auto& [index, weight] : cases) {
            EXPECT_NEAR(AvatarAnimations::NormalizeBlendShape(idles->GetBlendShapeValue(index)) * 100, weight, 1e-3)
                << index;
        }
    });
}

TEST(AvatarAnimations, PlaysCustomClipsInOrderByTheRealClockWhileTheGameStandsStill) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<AvatarAnimations> idles = fixture.rig->AvatarAnimations();
        std::vector<Ref<MotionClip>> clips;
        for (const char* name : {"Characters/Idles/wave", "Characters/Idles/cheer", "Characters/Idles/breath"}) {
            clips.push_back(Resources::Load<MotionClip>(name));
        }
        // With game time at a standstill, clips timed by it would never end, so any change of clip
        // below comes from the real clock.
        Time::SetScale(0);
        idles->StartCustomAnimations(clips, false);
        const std::vector<std::string> plays = PlaysDuring(fixture.scene, *fixture.rig->CharacterAnimation(), 60 * 8);
        Time::SetScale(1);
        // The fourth entry shows that the list starts over after its last clip.
        const std::vector<std::string> expected = {"wave", "cheer", "breath", "wave"};
        // The length has to be checked first, because the iterator arithmetic below would run past
        // the end of a shorter list.
        ASSERT_GE(plays.size(), expected.size());
        EXPECT_EQ(std::vector(plays.begin(), plays.begin() + expected.size()), expected);
    });
}

/// The eyes of the runner's rig, with the focus straight ahead of the head and glances switched off. The figure holds
/// still, so that the head does not turn between placing the focus and the eyes' look at it.
struct EyeFixture : AvatarFixture {
    EyeFixture() {
        // The base fixture has already been built here, so the rig is there to use.
        rig->CharacterAnimation()->Stop();
        eyes = rig->Owner().Add<AvatarEyeAnimation>();
        // A wait of 1000 s is far longer than a test runs, so no glance moves the eyes away from
        // the focus.
        eyes->timeBetweenFocusShiftMin = eyes->timeBetweenFocusShiftMax = 1000;
        eyes->maxLookOffset = Vec2(0);
        focus = &Scene::Create("Focus");
        // The limits above are set before this call and before the eyes start, so the first glance
        // already uses them.
        eyes->Initialize(focus, rig->HeadJoint(), rig->EyeSwitch(), rig->EyeFocusOrigin(), rig->EyeFocusTarget(),
                         rig->BlendShapeController(), rig->HeadModel(), 1);
        eyes->AnimateEyes(UIModelController::ModelScreen::GameOver);
        scene.Step(5);  // The first glance, which the zero offset leaves where it is.
    }

    /// Puts the focus at that angle to the side of the head and lets a frame pass.
    Vec2 LookAt(float radians) {
        const Transform& head = *rig->HeadJoint();
        // The angle is measured in the head's own frame, from straight ahead (+z) towards +x: 0
        // gives (0, 0, 1) and 0.5 gives about (0.48, 0, 0.88). Turning it by the head's rotation
        // keeps it right however the head is posed.
        const Vec3 side = head.Rotation() * Vec3(std::sin(radians), 0, std::cos(radians));
        focus->Node().SetPosition(head.Position() + side * 50.0f);
        scene.Step();
        return eyes->EyeOffset();
    }

    Ref<AvatarEyeAnimation> eyes;
    Ref<SceneObject> focus;
};

TEST(AvatarEyeAnimation, FollowsTheFocusWithinReachAndCentresUntilItComesWellBack) {
    InFreshProcess([] {
        EyeFixture fixture;
        // The steps depend on their order. While the eyes follow, the offset is a tenth of the
        // angle, so 0.5 gives 0.05. At 0.785 the focus is out of reach and the eyes centre. Back
        // at 0.45 they stay centred, and they pick it up again at 0.35, after which the same 0.45
        // gives 0.045.
        const struct {
            float angle;
            float offset;
        } steps[] = {
            {0, 0}, {0.5f, 0.05f}, {0.785f, 0}, {0.45f, 0}, {0.35f, 0.035f}, {0.45f, 0.045f},
        };
        for (const auto& [angle, offset] : steps) {
            EXPECT_NEAR(fixture.LookAt(angle).x, offset, 1e-3) << angle;
        }
    });
}

TEST(AvatarEyeAnimation, BlinksOnlyWhenAskedIfTheWaitsAreTurnedRoundAndFollowsAClipThatHasTheEyes) {
    InFreshProcess([] {
        EyeFixture fixture;
        const Ref<SkinRenderer> head = fixture.rig->HeadModel();
        head->SetEnabled(true);
        // A minimum above the maximum turns the eyes' own blinks off. Initialize is called again
        // afterwards so that the new waits count.
        fixture.eyes->blinkWaitTimeMin = 2;
        fixture.eyes->blinkWaitTimeMax = 1;
        fixture.eyes->Initialize(fixture.focus, fixture.rig->HeadJoint(), fixture.rig->EyeSwitch(),
                                 fixture.rig->EyeFocusOrigin(), fixture.rig->EyeFocusTarget(),
                                 fixture.rig->BlendShapeController(), head, 1);
        float closed = 0;
        // The largest weight over 420 frames is kept, so that even a blink lasting a single frame
        // would be seen.
        for (int frame = 0; frame < 60 * 7; ++frame) {
            fixture.scene.Step();
            closed = std::max(closed, head->ShapeWeight(0));
        }
        EXPECT_EQ(closed, 0) << "no blink of its own";
        // Shape 0 closes the eyelids: a forced blink shuts them fully by the next frame and has
        // let them open again 0.3 s later.
        fixture.eyes->ForceBlink();
        fixture.scene.Step();
        EXPECT_EQ(head->ShapeWeight(0), 100);
        fixture.scene.Run(std::chrono::milliseconds(300));
        EXPECT_EQ(head->ShapeWeight(0), 0);

        // With the switch moved, the lids take their weight from the clip's controller instead of
        // the blink: an x of 0.3 gives 30.
        fixture.rig->EyeSwitch()->SetLocalPosition({0, 1, 0});
        fixture.rig->BlendShapeController()->SetLocalPosition({0.3f, 0, 0});
        fixture.scene.Step();
        EXPECT_NEAR(head->ShapeWeight(0), 30, 1e-3);
    });
}

/// A character of the rig with a blob shadow, fully frozen on its idle.
struct FreezeFixture : AvatarFixture {
    FreezeFixture() {
        // The shadow isn't passed to Initialize, so it has to hang below the rig before that call
        // for the freeze to reach its material.
        const Ref<SceneObject> shadow =
            Instantiate(Resources::Load<SceneObject>("Characters/BlobShadow"), Ref<Transform>(&rig->Node()));
        freeze = rig->Owner().Add<CharacterScreenController>();
        // The last two numbers are the strengths at full freeze: 0.6 for the body's _ShiftColor
        // and 0.7 for the shadow's _Fade.
        freeze->Initialize(Resources::Load<MotionClip>("Characters/Idles/breath"), nullptr, nullptr, 0.6f, 0.7f);
        // The state is looked up after Initialize, which is given the breath clip to use as the
        // idle.
        idle = rig->CharacterAnimation()->FindState("breath");
        body = rig->Model()->OwnMaterial();
        shadowMaterial = shadow->GetInChildren<MeshRenderer>()->OwnMaterial();
    }

    Ref<CharacterScreenController> freeze;
    Ref<ClipState> idle;
    Ref<Material> body;
    Ref<Material> shadowMaterial;
};

TEST(CharacterScreenController, FadesByTheFreezeAndClampsIt) {
    InFreshProcess([] {
        FreezeFixture fixture;
        // Values outside 0 to 1 are clamped before the fades are worked out: 2 counts as 1 and
        // gives 0.6 and 0.7. Half a freeze gives 0.3 and 0.35.
        const struct {
            float given;
            float freeze;
        } cases[] = {{0.5f, 0.5f}, {2, 1}, {-1, 0}};
        for (const auto& [given, freeze] : cases) {
            fixture.freeze->SetFreeze(given);
            EXPECT_EQ(fixture.freeze->Freeze(), freeze);
            EXPECT_NEAR(fixture.body->GetNumber("_ShiftColor"), 0.6f * freeze, 1e-6) << given;
            EXPECT_NEAR(fixture.shadowMaterial->GetNumber("_Fade"), 0.7f * freeze, 1e-6) << given;
        }
    });
}

TEST(CharacterScreenController, FreezingStepByStepHoldsTheCycleButStraightToFrozenStopsTheIdle) {
    InFreshProcess([] {
        FreezeFixture fixture;
        // The fixture looks the idle up by name without a check, so a missing state would surface
        // here.
        ASSERT_TRUE(fixture.idle);
        EXPECT_FALSE(fixture.idle->Enabled()) << "posed, and still, after set-up";
        fixture.freeze->SetFreeze(0);
        EXPECT_TRUE(fixture.idle->Enabled());
        EXPECT_EQ(fixture.idle->Wrap(), ClipWrap::Loop);
        // The idle has to be under way before it is frozen, so that there is a cycle left to play
        // out.
        fixture.scene.Run(std::chrono::milliseconds(2500));
        // No single call goes from 0 to 1 here. The idle therefore stays enabled but is clamped,
        // and will come to rest at the end of its cycle.
        for (float value : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
            fixture.freeze->SetFreeze(value);
        }
        EXPECT_TRUE(fixture.idle->Enabled()) << "it plays the cycle out";
        EXPECT_EQ(fixture.idle->Wrap(), ClipWrap::Clamp);
        EXPECT_LT(fixture.idle->Time(), fixture.idle->Length());

        // The same end values without steps between: going from unfrozen to frozen in one call
        // disables the idle at once.
        fixture.freeze->SetFreeze(0);
        fixture.freeze->SetFreeze(1);
        EXPECT_FALSE(fixture.idle->Enabled());
    });
}

// The eyes come with each character's bundle: the menu model starts them for a screen and stops them with the idles.
TEST(CharacterModel, AShippedCharacterBlinksOfItsOwnWhileTheMenuShowsIt) {
    InFreshProcess([] {
        // This comes before the fixture, because the fixture's constructor already loads the rig.
        SearchShippedContentOnly();
        AvatarFixture fixture;
        const Ref<CharacterModel> model = fixture.scene.Spawn<CharacterModel>("Prefabs/Menu/CharacterModel");
        model->ChangeCharacterModel(Characters::characterData().at(CharacterId::tricky).modelName, 1, true, true);
        // The bundle is needed right after the change of model, with no frame between, so it has
        // to be loaded within that call.
        ASSERT_TRUE(model->CurrentModelBundle());
        const Ref<AvatarEyeAnimation> eyes = model->CurrentModelBundle()->EyeAnimation();
        ASSERT_TRUE(eyes);

        model->StartIdleAnimations(UIModelController::ModelScreen::Character);
        EXPECT_TRUE(eyes->IsAnimating());
        float closed = 0;
        for (int frame = 0; frame < 60 * 7; ++frame) {
            // The weight is sampled after each frame and its peak kept, as a blink is open again
            // long before the seven seconds are over.
            fixture.scene.Step();
            closed = std::max(closed, model->HeadModel()->ShapeWeight(0));
        }
        EXPECT_EQ(closed, 100) << "a blink within the longest wait";

        model->StopIdleAnimations();
        EXPECT_FALSE(eyes->IsAnimating());
        // No frame passes after the stop, so StopIdleAnimations itself has to open the lids, even
        // in the middle of a blink.
        EXPECT_EQ(model->HeadModel()->ShapeWeight(0), 0) << "stopped with the eyes open";
    });
}

// The outfits that carry a prop get it in the menus, on the node that the prop's kind holds it by.
TEST(CharacterCustomization, AShippedOutfitsPropHangsOnItsNode) {
    InFreshProcess([] {
        SearchShippedContentOnly();
        AvatarFixture fixture;
        const Ref<CharacterModel> model = fixture.scene.Spawn<CharacterModel>("Prefabs/Menu/CharacterModel");
        // The rig and its nodes are read once, before the loop, so the check relies on the model
        // keeping the same rig through its changes of character.
        const CharacterRig& rig = *model->CharacterRig();
        // Each row names a character, the index of one of its outfits, the start of the prop's
        // name and the node that should hold it.
        const struct {
            CharacterId character;
            int outfit;
            const char* prop;
            Ref<Transform> node;
        } cases[] = {
            {CharacterId::slick, 2, "Spraycan", rig.RightHand()},
            {CharacterId::zoe, 1, "SoccerBall", rig.AttachPoint1()},
            {CharacterId::king, 2, "StickHorse", rig.AttachPoint1()},
            {CharacterId::lucy, 2, "MagicCards", rig.AttachPoint1()},
            {CharacterId::tasha, 2, "FanFoldOut", rig.RightHand()},
            {CharacterId::frizzy, 1, "BubbleEvent", rig.HeadJoint()},
            {CharacterId::holidayCharacter2016, 1, "Snowball", rig.AttachPoint1()},
            {CharacterId::facebookRewardCharacter01, 0, "FacebookBuilding", rig.AttachPoint1()},
        };
        for (const auto& [character, outfit, prop, node] : cases) {
            model->ChangeCharacterModel(Characters::characterData().at(character).modelName, outfit, true, true);
            fixture.scene.Step();  // The last outfit's prop goes at the end of the frame.
            std::vector<std::string> held;
            for (const Ref<CharacterCustomizationProp>& each :
                 model->Owner().GetAll<CharacterCustomizationProp>(Reach::Subtree)) {
                // Only props that hang directly on the expected node are counted, so one placed
                // elsewhere leaves the list empty and fails the row.
                if (each->Node().Parent() == node) {
                    held.push_back(each->Owner().Name());
                }
            }
            // Exactly one is required, which also shows that the last outfit's prop has left:
            // several rows in succession use AttachPoint1.
            ASSERT_EQ(held.size(), 1u) << prop;
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the name begins with prop, whatever follows it.
            EXPECT_EQ(held[0].rfind(prop, 0), 0u) << held[0];
        }
    });
}

TEST(CharacterCustomization, DressesTheOutfitRendererInTheOutfitsMaterialsInOrder) {
    // The order of the templates is the order of the renderer's material slots. The third outfit
    // lists none, and its renderer is still expected to be enabled.
    const struct {
        int outfit;
        std::vector<const char*> templates;
    } cases[] = {
        {1, {"Materials/avatar_additive_LOD0"}},
        {2, {"Materials/avatar_additive_LOD0", "Materials/avatar_default_LOD0"}},
        {3, {}},
    };
    for (const auto& [outfit, templates] : cases) {
        // Each outfit gets a process and a rig of its own, so materials from one cannot turn up in
        // the next.
        InFreshProcess([&] {
            AvatarFixture fixture;
            const Ref<CharacterRig> rig = fixture.rig;
            const Ref<SkinRenderer> extra = rig->Model()->Owner().AddChild("Outfit").Add<SkinRenderer>();
            int finished = 0;
            rig->CharacterCustomization()->Customize("tricky", outfit, rig->Model(), extra, rig->HeadModel(), rig,
                                                     false, true, true, false, Unowned([&finished] { ++finished; }));
            // The completion has run once by the time Customize returns; no frame is stepped for
            // it.
            EXPECT_EQ(finished, 1) << outfit;
            EXPECT_TRUE(extra->Enabled()) << outfit;
            const std::vector<Ref<Material>>& worn = rig->CharacterCustomization()->CustomMaterials();
            // The sizes have to agree before the loop, which indexes worn by the slots of
            // templates.
            ASSERT_EQ(worn.size(), templates.size()) << outfit;
            for (std::size_t slot = 0; slot < templates.size(); ++slot) {
                // The worn materials are compared with their templates by shader, not by identity.
                EXPECT_EQ(worn[slot]->GetShader().Get(), Resources::Load<Material>(templates[slot])->GetShader().Get())
                    << outfit << " " << slot;
            }
            if (!templates.empty()) {
                EXPECT_EQ(extra->SharedMaterials(), worn);
            }
            // The head wears the body's material on each of its sub-meshes.
            const int subMeshes = rig->HeadModel()->SharedMesh()->SubMeshCount();
            // The renderer wears one material for each sub-mesh, while HeadMaterials holds two for
            // each: a head with two sub-meshes wears 2 and keeps 4.
            EXPECT_EQ(rig->HeadModel()->SharedMaterials().size(), static_cast<std::size_t>(subMeshes));
            EXPECT_EQ(rig->CharacterCustomization()->HeadMaterials().size(), static_cast<std::size_t>(2 * subMeshes));
        });
    }
}

TEST(CharacterCustomization, KeepsOneCopyOfTheOutfitsBundleHoweverOftenItDresses) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<CharacterRig> rig = fixture.rig;
        // This covers the same outfit twice, a change to another, and the change back. The frame
        // after each gives copies that are no longer used time to go.
        for (const int outfit : {0, 0, 1, 0}) {
            rig->CharacterCustomization()->Customize("tricky", outfit, rig->Model(), nullptr, rig->HeadModel(), rig,
                                                     false, false, true, false, {});
            fixture.scene.Step();
        }
        // Inactive objects are searched too, as a copy that was merely hidden would otherwise be
        // missed.
        EXPECT_EQ(Scene::FindAll<CharacterCustomizationBundle>(Inactive::Include).size(), 1u);
        ASSERT_TRUE(rig->CharacterCustomization()->OutfitInfo());
    });
}

TEST(CharacterCustomization, LeavesTheRigAsItWasWithoutTheOutfitsBundle) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<CharacterRig> rig = fixture.rig;
        // The mesh is remembered before the call, so that a swap by the failed dressing would
        // show.
        const Ref<Mesh> body = rig->Model()->SharedMesh();
        int finished = 0;
        rig->CharacterCustomization()->Customize("nobody", 0, rig->Model(), nullptr, rig->HeadModel(), rig, true, true,
                                                 false, false, Unowned([&finished] { ++finished; }));
        // Without a bundle the completion isn't called at all, so a caller can't count on it to
        // learn that the dressing is over.
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(rig->Model()->SharedMesh().Get(), body.Get());
        EXPECT_FALSE(rig->CharacterCustomization()->OutfitInfo());
    });
}

TEST(CharacterCustomization, BuildsAPropWhereItsPartsPutItAndOnlyWhenAsked) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<CharacterCustomization> customization = fixture.rig->CharacterCustomization();
        ASSERT_TRUE(customization);

        // This prop has a part that names its own place. The loose one below has a child but no
        // attachment, so nothing tells it where to go.
        SceneObject& onFoot = Scene::Create("Anklet");
        onFoot.Add<SpecialAssetAttachment>()->attachmentPoint = SpecialAssetAttachment::AttachmentPoint::LeftHand;
        SceneObject& loose = Scene::Create("Balloon");
        loose.AddChild("String");

        CharacterCustomizationBundle::OutfitInfo outfit;
        outfit.SpecialAsset = &onFoot;
        // The third argument asks for the prop to be built; with false, nothing is made even
        // though the outfit has one.
        customization->BuildProp(outfit, *fixture.rig, false, true);
        EXPECT_TRUE(customization->SpecialAssets().empty()) << "not asked for";

        customization->BuildProp(outfit, *fixture.rig, true, true);
        ASSERT_EQ(customization->SpecialAssets().size(), 1u);
        const Ref<SceneObject> anklet = customization->SpecialAssets()[0];
        // The part asks for the left hand and ends up on the left foot, the node this rig gives in
        // its stead.
        EXPECT_EQ(anklet->Node().Parent().Get(), fixture.rig->LeftFoot().Get()) << "the rig has no left hand";
        EXPECT_EQ(anklet->Node().LocalPosition(), Vec3(0));

        outfit.SpecialAsset = &loose;
        customization->BuildProp(outfit, *fixture.rig, true, false);
        // The second prop joins the first: BuildProp adds to the list and does not clear it.
        ASSERT_EQ(customization->SpecialAssets().size(), 2u) << "a prop that no part placed is kept, flag or not";
        // A prop without an attachment hangs on the rig's own node.
        EXPECT_EQ(customization->SpecialAssets()[1]->Node().Parent().Get(), &fixture.rig->Node());

        // Emptying the list is a step of its own, which a caller has to take before building props
        // for another outfit.
        customization->DeleteSpecialAssets();
        EXPECT_TRUE(customization->SpecialAssets().empty());
    });
}

// Tells for each mesh renderer below the prop whether it is enabled. Inactive objects are
// included, so the list keeps its length and an index means the same renderer from one call to the
// next.
std::vector<bool> Shown(const SceneObject& prop) {
    std::vector<bool> shown;
    for (const Ref<MeshRenderer>& renderer : prop.GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include)) {
        shown.push_back(renderer->Enabled());
    }
    return shown;
}

TEST(SpecialAssetAttachment, HangsOnItsNodeWithTheTemplatesTurn) {
    using Point = SpecialAssetAttachment::AttachmentPoint;
    InFreshProcess([] {
        AvatarFixture fixture;
        const CharacterRig& rig = *fixture.rig;
        const struct {
            Point point;
            Ref<Transform> node;
        } cases[] = {
            {Point::LeftHand, rig.LeftFoot()},  // The rig has no left hand to offer.
            {Point::RightHand, rig.RightHand()},
            {Point::Head, rig.HeadJoint()},
            {Point::AttachmentPoint3, rig.AttachPoint(3)},
            {Point::AttachmentPoint9, rig.AttachPoint(9)},
        };
        for (const auto& [point, node] : cases) {
            SceneObject& part = Scene::Create("Part");
            // The part starts with a turn and a scale, so that the checks can tell what attaching
            // keeps from what it resets: the turn stays, while the position becomes 0 and the
            // scale goes from 3 to 1.
            part.Node().SetLocalEuler({0, 90, 0});
            part.Node().SetLocalScale(Vec3(3));
            const Ref<SpecialAssetAttachment> attachment = part.Add<SpecialAssetAttachment>();
            attachment->attachmentPoint = point;
            attachment->Initialize(*fixture.rig, false);
            EXPECT_EQ(part.Node().Parent().Get(), node.Get()) << EnumName(point);
            EXPECT_EQ(part.Node().LocalPosition(), Vec3(0));
            EXPECT_EQ(part.Node().LocalScale(), Vec3(1));
            const Quat turn = part.Node().LocalRotation();
            // A quaternion and its negative are the same turn, so the size of the dot product is
            // compared: 1 means equal, whichever sign came out.
            EXPECT_NEAR(std::abs(glm::dot(turn, FromEuler({0, 90, 0}))), 1, 1e-5) << EnumName(point);
        }
    });
}

TEST(PropBlendShapeController, CopiesTheFaceOntoThePropsShapes) {
    InFreshProcess([] {
        AvatarFixture fixture;
        // The mask hangs below the rig and so can find the avatar above it; the loose one is made
        // at the top of the scene.
        SceneObject& mask = fixture.rig->Owner().AddChild("Mask");
        const Ref<SkinRenderer> skin = mask.Add<SkinRenderer>();
        fixture.rig->CharacterAnimation()->Stop();  // Its clips would pose the controller.
        fixture.rig->BlendShapeController()->SetLocalPosition({0.4f, -2, 0});
        SceneObject& loose = Scene::Create("LooseMask");
        const Ref<SkinRenderer> looseSkin = loose.Add<SkinRenderer>();
        for (SceneObject* prop : {&mask, &loose}) {
            // Each link pairs a shape of the prop with a shape of the face. Shape 3 copies face
            // shape 0, where x = 0.4 gives 40, and shape 1 copies face shape 1, where y = -2 is
            // limited to 100.
            prop->Add<PropBlendShapeController>()->SetLinks({{3, 0}, {1, 1}});
        }
        fixture.scene.Step(2);
        EXPECT_NEAR(skin->ShapeWeight(3), 40, 1e-3);
        EXPECT_NEAR(skin->ShapeWeight(1), 100, 1e-3);
        EXPECT_EQ(looseSkin->ShapeWeight(3), 0) << "with no avatar above it, nothing to copy";
    });
}

TEST(CharacterProps, TheFanOpensAtOnceForAStillAndTheCardsWaitForTheirClip) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<FanFoldOut> fan = fixture.scene.Spawn<FanFoldOut>("Props/Fan");
        // Folding the fan first makes sure that the opened part seen below comes from Initialize.
        fan->Node().Find("Out")->Owner().Get<MeshRenderer>()->SetEnabled(false);  // Folded, as it starts.
        fan->Initialize(*fixture.rig, true);
        // No frame is stepped for the still, so the fan has to be open when Initialize returns.
        EXPECT_EQ(Shown(fan->Owner()), (std::vector<bool>{true, true}));
        EXPECT_EQ(fan->Node().Parent().Get(), fixture.rig->RightHand().Get());

        const Ref<MagicCards> cards = fixture.scene.Spawn<MagicCards>("Props/Cards");
        cards->Initialize(*fixture.rig, false);
        // The cards have four renderers, and none of them shows until the trick's moment comes.
        const std::vector<bool> none(4, false);
        fixture.scene.Run(std::chrono::seconds(3));
        EXPECT_EQ(Shown(cards->Owner()), none) << "the trick's clip never played";
        // The cards follow this clip's time: 1.5 s after its start the first and last show, at 2.5
        // s none does, and at 3.1 s the middle two do.
        fixture.rig->CharacterAnimation()->Play("jump");
        fixture.scene.Run(std::chrono::milliseconds(1500));
        EXPECT_EQ(Shown(cards->Owner()), (std::vector<bool>{true, false, false, true}));
        fixture.scene.Run(std::chrono::milliseconds(1000));
        EXPECT_EQ(Shown(cards->Owner()), none);
        fixture.scene.Run(std::chrono::milliseconds(600));
        EXPECT_EQ(Shown(cards->Owner()), (std::vector<bool>{false, true, true, false}));
    });
}

/// A behaviour's actions on the runner's painting clip, with the spray can's particles as its targets.
TEST(KeyframeBehaviour, PlacesAnEventForEachActionWhoseClipItHasAtItsFrame) {
    InFreshProcess([] {
        AvatarFixture fixture;
        const Ref<KeyframeBehaviour> keyframes = fixture.rig->Owner().Add<KeyframeBehaviour>();
        // Each action gives a clip, a frame and a flag. The first names a clip that the player
        // lacks, to see what that does to the numbering of the others.
        keyframes->Actions = {{"noSuchClip", 3, true}, {"idlePaint", 12, true}, {"idlePaint", 45, false}};
        keyframes->Initialize();
        const Ref<ClipState> paint = fixture.rig->CharacterAnimation()->FindState("idlePaint");
        ASSERT_TRUE(paint);
        std::vector<std::pair<float, int>> placed;
        for (const ClipEvent& event : paint->Clip()->Events()) {
            // The clip may carry events for other handlers, so only those meant for the key-frame
            // actions are gathered.
            if (event.handler == KeyframeActions::EVENT_HANDLER) {
                placed.emplace_back(event.time, static_cast<int>(event.number));
            }
        }
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_NEAR(placed[0].first, 0.4f, 1e-6) << "frame 12 at 30 a second";
        // The event's number is the action's index in Actions, which is how the handler finds it
        // again, so skipping an action must not shift the ones behind it.
        EXPECT_EQ(placed[0].second, 1) << "the missing clip keeps its place in the numbering";
        EXPECT_NEAR(placed[1].first, 1.5f, 1e-6);
        EXPECT_EQ(placed[1].second, 2);
    });
}

TEST(OutfitKeyframeBehaviour, AnswersOnlyAtItsOwnFramesAndNotAfterBeingSwitchedOff) {
    InFreshProcess([] {
        AvatarFixture fixture;
        SceneObject& part = fixture.rig->Owner().AddChild("Sparkler");
        const Ref<ParticleEmitter> sparks = part.Add<ParticleEmitter>();
        sparks->Stop();  // It starts as it is enabled.
        const Ref<OutfitKeyframeBehaviour> keyframes = part.Add<OutfitKeyframeBehaviour>();
        // The targets and actions are filled in before the step below, during which the behaviour
        // sets itself up.
        keyframes->TargetObjects = {sparks};
        keyframes->Actions = {{"idlePaint", 12, true}};
        fixture.scene.Step();  // It sets itself up before its first frame.

        // Called by hand, without the clip: action 0 exists but nothing is playing at its frame,
        // and index 7 lies beyond the single action. Both have to be ignored.
        keyframes->DoKeyframeAnimation(0);
        keyframes->DoKeyframeAnimation(7);
        EXPECT_FALSE(sparks->IsPlaying()) << "the clip is not at the frame, and there is no action 7";

        const Ref<ClipPlayer> player = fixture.rig->CharacterAnimation();
        player->Play("idlePaint");
        // Frame 12 at 30 a second is 0.4 s, which a run of 0.5 s passes.
        fixture.scene.Run(std::chrono::milliseconds(500));
        EXPECT_TRUE(sparks->IsPlaying()) << "frame 12 of the painting";

        // The sparks are brought back to rest, or they would still count as playing from the first
        // round.
        sparks->Stop();
        sparks->Clear();
        // Switching it straight back on is the point: the behaviour is enabled again, yet it has
        // stopped listening for good.
        keyframes->SetEnabled(false);
        keyframes->SetEnabled(true);
        // The same half-second of the clip is played again, which started the sparks before.
        player->Stop();
        player->Play("idlePaint");
        fixture.scene.Run(std::chrono::milliseconds(500));
        EXPECT_FALSE(sparks->IsPlaying()) << "switched off once, it no longer listens";
    });
}

}  // namespace
}  // namespace zemlin
