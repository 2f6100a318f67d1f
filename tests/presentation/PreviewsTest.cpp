/*
 * Builds the menu's previews from the game's assets and checks what would be shown. Three helpers,
 * for boards, render textures and characters, bring up the device and the save data before they
 * spawn the factory or manager that the tests use. The board tests step a menu character through
 * its moves and follow what the teleport look borrows from it, its materials, scale and
 * visibility, until all is given back. The render texture tests follow cameras that are lent,
 * released and lent again, and one draws a real picture. The character tests take a model from a
 * callback and look at its poses, outfit and eyes.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/assets/Resources.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/application/Layers.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/avatar/AvatarEyeAnimation.h"
#include "presentation/avatar/CharacterCustomization.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRig.h"
#include "presentation/previews/CharacterBoardBundleRenderTextureSetup.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "presentation/previews/CharacterRenderTextureSetup.h"
#include "presentation/previews/HoverboardBundle.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "presentation/previews/RenderTextureManager.h"
#include "save/ownership/BoardManager.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/models/UIModelController.h"
#include "ui/rendertextures/CameraSettings.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace zemlin {
namespace {

using Factory = HoverboardModelPreviewFactory;

const std::string BAMBOARD = "Bamboard";  // The catalogue's model of the test board "theoriginal".

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectSameRotation(Quat actual, Quat expected) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The dot product is the cosine of half the angle between them, so the tolerance
    // admits about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5f);
}

/// The shipped factory with a setup for the test board, and a menu character to put boards under.
struct Menu {
    Menu() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Globals::InstallHooks();
        const Ref<Factory> prototype = Resources::Load<Factory>("Prefabs/Managers/HoverboardModelPreviewFactory");
        // Removing comes before adding, so that the name has exactly one setup even when an
        // earlier Menu in the same process has already changed this prototype.
        std::erase_if(prototype->hoverboards, [](const auto& setup) { return setup.name == BAMBOARD; });
        // The angles (10, 30, 0) and the height 2 are the values that the placement test looks
        // for. The clips are borrowed from the first setup that remains, so the list must not be
        // empty after the removal.
        prototype->hoverboards.push_back(
            {BAMBOARD, Vec3(10, 30, 0), 2, prototype->hoverboards[0].clipHangtime, prototype->hoverboards[0].clipRun});
        // Copied after the edit, so that the copy has the new setup.
        factory = Instantiate(prototype);
        character = scene.Spawn<CharacterModel>("Prefabs/Menu/CharacterModel");
        // 21 is the full size to which the teleport tests expect the character to return.
        character->Node().SetLocalScale(Vec3(21));
    }

    // Board, holder and animation are the same for all the tests, so what varies is the ability
    // and whether its move may be played.
    void ChangeBoard(BoardAbility ability, bool allowMove = true) {
        factory->ChangeHoverboard(BoardId::theoriginal, character->GetHoverboardSceneObject(),
                                  character->CharacterAnimation(), true, allowMove, ability);
    }

    /// Owns the theme, and wears it.
    static void Equip(int uiOrder) {
        const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(BoardId::theoriginal, uiOrder);
        BoardManager::SetThemeAcquired(BoardId::theoriginal, theme);
        BoardManager::SetThemeActive(BoardId::theoriginal, theme, true);
    }

    // First among the members, so it is ready when the constructor spawns into it and outlives the
    // references below.
    TestScene scene;
    Ref<Factory> factory;
    Ref<CharacterModel> character;
};

std::vector<std::string> RendererNames(const SceneObject& root) {
    std::vector<std::string> names;
    // Takes in objects that are switched off and filters by the renderer's own flag, so a name
    // here says that the renderer is enabled, not that its object is active. The names keep the
    // order of the search, which the tests compare too.
    for (const Ref<Renderer>& renderer : root.GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
        if (renderer->Enabled()) {
            names.push_back(renderer->Owner().Name());
        }
    }
    return names;
}

TEST(BoardPreview, StandsInItsHolderWithItsMenuModelAndTheSetsThatCount) {
    Menu menu;
    const Ref<SceneObject> plain = menu.factory->GetHoverboardModelPreview(BAMBOARD, BoardId::theoriginal);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Name(), "Hoverboard: Bamboard");
    const Transform& bundle = plain->Node().Child(0);
    // The setup's angles apply first and the half turn after them. The factory must report the
    // same rotation as the default, as checked two lines below.
    ExpectSameRotation(bundle.LocalRotation(), FromEuler({0, 180, 0}) * FromEuler({10, 30, 0}));
    ExpectNear(bundle.LocalPosition(), {0, 2, 0});
    ExpectSameRotation(menu.factory->GetHoverboardDefaultRotation(BAMBOARD), bundle.LocalRotation());
    // The menu model's root goes to the menu's layer; its stripe keeps its own. The board's own set adds grips.
    EXPECT_EQ(RendererNames(*plain), (std::vector<std::string>{"MenuDeck", "Stripe", "Grips"}));
    const std::vector<Ref<Renderer>> renderers = plain->GetAll<Renderer>(Reach::Subtree, Inactive::Include);
    EXPECT_EQ(renderers[0]->Owner().Layer(), Layers::Instance()._3DGUI);
    EXPECT_EQ(renderers[1]->Owner().Layer(), Layers::Instance().Hit);

    // The first theme replaces the deck and, as it keeps no default model, the board's own set.
    Menu::Equip(0);
    // A second preview is requested because the first was built before the theme was worn.
    const Ref<SceneObject> themed = menu.factory->GetHoverboardModelPreview(BAMBOARD, BoardId::theoriginal);
    EXPECT_EQ(RendererNames(*themed), (std::vector<std::string>{"Cape", "HeroDeck"}));
}

TEST(BoardPreview, AModelWithoutASetupIsLoggedAndGetsTheFixedAngle) {
    Menu menu;
    const CapturedConsole console;
    // A missing setup gives null and one log line, while the rotation falls back to a fixed value
    // instead of failing.
    EXPECT_FALSE(menu.factory->GetHoverboardModelPreview("Nothing", BoardId::theoriginal));
    EXPECT_EQ(console.CountOf("could not find preview board model for 'Nothing'."), 1);
    ExpectSameRotation(menu.factory->GetHoverboardDefaultRotation("Nothing"), FromEuler({194, 110.5f, 180}));
}

TEST(BoardOnMenuCharacter, PlaysTheMoveOfTheThemeJustPickedElseHopsOntoTheBoard) {
    Menu menu;
    BoardManager::DisplayCustomSet(1, true);  // The super jump's set, with its thrusters.
    // Recording starts before the board changes, so a jump that came too early would be counted.
    const auto jumps = menu.scene.Record(menu.factory->OnJump);
    menu.ChangeBoard(BoardAbility::Jumper);
    const Ref<ClipPlayer> animation = menu.character->CharacterAnimation();
    EXPECT_TRUE(animation->IsPlaying("jumperSignature"));
    EXPECT_EQ(RendererNames(*menu.character->MountedHoverboard()), (std::vector<std::string>{"Deck", "Grips", "Fin"}));
    menu.scene.Step(23);  // 0.38 s
    EXPECT_EQ(jumps.Count(), 0);
    // Frame 25 ends at 0.42 s. The jump therefore falls between 0.38 s and 0.42 s, and it comes
    // once.
    menu.scene.Step(2);
    EXPECT_EQ(jumps.Count(), 1);

    menu.ChangeBoard(BoardAbility::None);
    EXPECT_TRUE(animation->IsPlaying("boardHangtime"));
    EXPECT_FALSE(animation->IsPlaying("jumperSignature"));
    // 70 frames are about 1.17 s, enough for the hop to end and the run to take over.
    menu.scene.Step(70);
    EXPECT_TRUE(animation->IsPlaying("boardRun"));

    // The unlock celebration never shows a move.
    menu.ChangeBoard(BoardAbility::Jumper, false);
    EXPECT_FALSE(animation->IsPlaying("jumperSignature"));
}

TEST(BoardOnMenuCharacter, TeleportSqueezesTheCharacterAwayAndGivesEverythingBack) {
    Menu menu;
    BoardManager::DisplayCustomSet(0, true);
    menu.ChangeBoard(BoardAbility::None);
    const Ref<SkinRenderer> body = menu.character->Model();
    // The materials are noted after the board change and before the teleport starts, so they are
    // the ones that the reset has to give back.
    const Ref<Material> ownMaterial = body->SharedMaterial();
    const Ref<Renderer> deck = menu.character->CurrentHoverboadBasemodel();
    ASSERT_TRUE(deck);
    const Ref<Material> deckMaterial = deck->SharedMaterial();

    menu.factory->TeleboardStart(1);
    EXPECT_TRUE(menu.factory->TeleportFxActive());
    EXPECT_EQ(body->SharedMaterial(), menu.factory->teleboardFXMaterial);
    EXPECT_EQ(deck->SharedMaterial(), menu.factory->teleboardFXMaterial);
    menu.scene.Step(30);  // Half a second.
    // Half way through the one-second squeeze the scale is 21 x (0.75, 1.25, 0.5) = (15.75, 26.25,
    // 10.5): narrower and flatter, but taller.
    ExpectNear(menu.character->Node().LocalScale(), Vec3(21) * Vec3(0.75f, 1.25f, 0.5f));
    // One frame past the full second, so that the squeeze has certainly ended.
    menu.scene.Step(31);
    ExpectNear(menu.character->Node().LocalScale(), Vec3(0));
    EXPECT_FALSE(body->Enabled());

    // No closing move comes first: the reset alone must restore materials, visibility and scale
    // from the state in which the character is gone.
    menu.factory->ResetTeleportFX();
    EXPECT_FALSE(menu.factory->TeleportFxActive());
    EXPECT_EQ(body->SharedMaterial(), ownMaterial);
    EXPECT_EQ(deck->SharedMaterial(), deckMaterial);
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(deck->Enabled());
    ExpectNear(menu.character->Node().LocalScale(), Vec3(21));
}

// The shadow leaves with the character and comes back with it, not when the end of the move gives back the scale;
// one that was hidden before stays hidden.
TEST(BoardOnMenuCharacter, TheShadowLeavesAndComesBackWithTheCharacter) {
    for (const bool shown : {true, false}) {
        Menu menu;
        BoardManager::DisplayCustomSet(0, true);
        menu.ChangeBoard(BoardAbility::None);
        const Ref<MeshRenderer> shadow = menu.character->MeshBlobShadow();
        ASSERT_TRUE(shadow);
        // Set before the teleport starts, since this is the state that has to return. With false,
        // the shadow must stay hidden to the end.
        menu.character->SetIsVisibleShadow(shown);
        menu.factory->TeleboardStart(1);
        menu.scene.Step(61);
        EXPECT_FALSE(shadow->Enabled());
        menu.factory->TeleboardEnd(0.5f);
        // A quarter of a second into the return the character is still away, and the shadow must
        // not come ahead of it. After 45 frames, 0.75 s, both have been dealt with.
        menu.scene.Step(15);
        EXPECT_FALSE(menu.character->Model()->Enabled());
        EXPECT_FALSE(shadow->Enabled()) << "a lone shadow while the character is away";
        menu.scene.Step(30);
        EXPECT_TRUE(menu.character->Model()->Enabled());
        EXPECT_EQ(shadow->Enabled(), shown);
    }
}

TEST(BoardOnMenuCharacter, ASecondTeleportStartFirstRestoresEverything) {
    Menu menu;
    BoardManager::DisplayCustomSet(0, true);  // A teleport set: the board change notes the character's materials.
    menu.ChangeBoard(BoardAbility::None);
    const Ref<Material> ownMaterial = menu.character->Model()->SharedMaterial();
    menu.factory->TeleboardStart(1);
    // Brings the squeeze to its end before the second start. A start that noted the state it found
    // would take the look's material for the character's own and a vanished size for the full one.
    menu.scene.Step(60);
    menu.factory->TeleboardStart(1);
    // Squeezed from its full size again, not from nothing, and still able to come back as it was.
    EXPECT_GT(menu.character->Node().LocalScale().y, 21);
    menu.factory->ResetTeleportFX();
    EXPECT_EQ(menu.character->Model()->SharedMaterial(), ownMaterial);
}

// The factory's animator times the look by the events of its teleport clip.
TEST(BoardOnMenuCharacter, TheTeleportMoveVanishesTheCharacterAndBringsItBack) {
    Menu menu;
    BoardManager::DisplayCustomSet(0, true);
    menu.ChangeBoard(BoardAbility::Teleport);
    EXPECT_TRUE(menu.character->CharacterAnimation()->IsPlaying("teleporterSignature"));
    menu.scene.Step(30);  // Half a second: the look has started.
    EXPECT_TRUE(menu.factory->TeleportFxActive());
    EXPECT_EQ(menu.character->Model()->SharedMaterial(), menu.factory->teleboardFXMaterial);
    menu.scene.Step(80);  // Past the end of the warp's closing.
    EXPECT_FALSE(menu.factory->TeleportFxActive());
    // The reset is not called in this test; the move has to give the material back by itself, 110
    // frames or about 1.8 s after it began.
    EXPECT_NE(menu.character->Model()->SharedMaterial(), menu.factory->teleboardFXMaterial);
    ExpectNear(menu.character->Node().LocalScale(), Vec3(21));
}

// Through the teleport move the stage is never empty: the character squeezes away as the warp opens where it stood,
// and the warp plays until the character is back. The warp opens at the character's size, also where the character
// stands in a holder that scales it down, as on the board screen's stage.
TEST(BoardOnMenuCharacter, TheTeleportMoveNeverLeavesTheStageEmpty) {
    for (const float holderScale : {1.0f, 0.002f}) {
        Menu menu;
        SceneObject& holder = Scene::Create("Holder");
        holder.Node().SetLocalScale(Vec3(holderScale));
        // The character keeps its local scale of 21, so in the small holder its world scale is 21
        // x 0.002 = 0.042. A warp sized by the local scale would be far too large there.
        menu.character->Node().SetParent(Ref<Transform>(&holder.Node()), Keep::LocalPlacement);
        BoardManager::DisplayCustomSet(0, true);
        menu.ChangeBoard(BoardAbility::Teleport);
        // Measured before the first step, while the character still has its full size, and in
        // world units, so the holder's scale is included.
        const float tall = menu.character->Model()->WorldBounds().Size().y;
        int away = 0;
        int empty = 0;
        float ring = 0;
        // Two seconds cover the whole move, which the test before this one finds finished after
        // 110 frames.
        for (int frame = 0; frame < 120; ++frame) {
            menu.scene.Step(1);
            const bool shown = menu.character->Model()->Enabled();
            bool warp = false;
            for (const Transform* root : Scene::Roots()) {
                // The warp is looked for among the scene's roots, not under the character, and by
                // the start of its name.
                if (root->Owner().Name().starts_with("TeleboardWarp") && root->Owner().IsActive()) {
                    warp = true;
                    // Keeps the greatest width reached over all frames, as the warp's size changes
                    // while it plays.
                    ring = std::max(ring, root->Owner().GetInChildren<Renderer>()->WorldBounds().Size().x);
                }
            }
            away += !shown;
            empty += !shown && !warp;
        }
        // Without this, a character that never vanished would pass the next check without testing
        // anything.
        EXPECT_GT(away, 0);
        EXPECT_EQ(empty, 0) << "frames with neither the character nor the warp, of " << away << " away";
        EXPECT_GT(ring, tall * 0.3f) << holderScale;
        EXPECT_LT(ring, tall * 1.5f) << holderScale;
    }
}

TEST(BoardOnMenuCharacter, TheSpeedMoveShowsTheBoardsStreaksForItsLength) {
    Menu menu;
    const Ref<SceneObject> streaks = Instantiate(Resources::Load<SceneObject>("Boards/SpeedStreaks"));
    const Ref<Renderer> streak = streaks->Node().Child(0).Owner().Get<Renderer>();
    const Ref<SceneObject> sparkles(&streaks->Node().Child(1).Owner());
    EXPECT_FALSE(streak->Enabled());
    HoverboardBundle::CustomSet speed;
    // Just the ability is filled in; the rest of the set keeps its defaults.
    speed.ability = BoardAbility::Speed;
    menu.factory->PlaySignatureMove(speed, menu.character->CharacterAnimation(), false);
    EXPECT_TRUE(menu.character->CharacterAnimation()->IsPlaying("speederSignature"));
    EXPECT_TRUE(streak->Enabled());
    EXPECT_FALSE(sparkles->ActiveSelf());
    // 94 frames are 1.57 s, just before the clip's end at 1.6 s, and the 4 more below make 1.63 s.
    // Streak and sparkles trade places between the two.
    menu.scene.Step(94);  // The clip is 48 frames at 30 a second: 1.6 s.
    EXPECT_TRUE(streak->Enabled());
    menu.scene.Step(4);
    EXPECT_FALSE(streak->Enabled());
    EXPECT_TRUE(sparkles->ActiveSelf());
}

// Render textures.

struct Lender {
    // The device and the save data come before the spawn. The tests of setups never pass the
    // manager on, so it has to be in the scene before they run.
    Lender() {
        DeviceStandIn::Install();
        SaveManager::Init();
        manager = scene.Spawn<RenderTextureManager>("Prefabs/Managers/RenderTextureManager");
    }

    Ref<TextureWidget> Widget(int width, int height) {
        SceneObject& object = Scene::Create("Cell");
        const Ref<TextureWidget> widget = object.Add<TextureWidget>();
        widget->SetSize(width, height);
        return widget;
    }

    TestScene scene;
    Ref<RenderTextureManager> manager;
};

TEST(RenderTextures, PoolCamerasFarApartAndLendAFreedOneAgainWithAFreshTexture) {
    Lender lender;
    const Ref<RenderTexture> first = lender.manager->GetRenderTextureFor({}, lender.Widget(256, 128), nullptr, true);
    // The texture has twice the size of the widget in both directions: 256 x 128 becomes 512 x
    // 256.
    EXPECT_EQ(first->Width(), 512);
    EXPECT_EQ(first->Height(), 256);
    SceneObject& box = Scene::Create("Box");
    box.Node().SetLocalPosition({1, 2, 3});
    box.Node().SetLocalScale(Vec3(4));
    // A child of the box, to see that the layer is given to the whole subtree and not just to the
    // object handed over.
    Scene::Create("Lid").Node().SetParent(Ref<Transform>(&box.Node()), Keep::LocalPlacement);
    const Ref<RenderTexture> second =
        lender.manager->GetRenderTextureFor({Ref<SceneObject>(&box)}, lender.Widget(10, 10), nullptr, true);
    EXPECT_NE(second, first);
    ASSERT_EQ(lender.manager->Cameras().size(), 2u);
    // A reference into the manager's list, used just until the next request, which might make the
    // list grow.
    const RenderTextureCamera& secondCamera = lender.manager->Cameras()[1];
    EXPECT_EQ(lender.manager->Cameras()[0].camera()->Node().LocalPosition().y, 0);
    // Cameras stand 10,000 apart and see no farther than 15, so none can draw what was set up for
    // another.
    EXPECT_EQ(secondCamera.camera()->Node().LocalPosition().y, 10000);
    EXPECT_EQ(box.Node().Parent(), secondCamera.GetAnchor());
    // The box moves under the camera's anchor but keeps its local position and scale.
    ExpectNear(box.Node().LocalPosition(), {1, 2, 3});
    ExpectNear(box.Node().LocalScale(), Vec3(4));
    EXPECT_EQ(box.Node().Child(0).Owner().Layer(), Layers::Instance()._RENDERTEXTURE);
    EXPECT_EQ(secondCamera.camera()->FarPlane(), 15);

    lender.manager->ReleaseTexture(first);
    lender.manager->ReleaseTexture(nullptr);  // Of no camera: nothing happens.
    // Takes the released camera at index 0 again, so the count stays 2, but with a new texture.
    // The old texture is gone after the next step, not at the release.
    const Ref<RenderTexture> third = lender.manager->GetRenderTextureFor({}, nullptr, nullptr, true);
    EXPECT_EQ(lender.manager->Cameras().size(), 2u);
    EXPECT_TRUE(lender.manager->Cameras()[0].isActive);
    EXPECT_NE(third, first);
    lender.scene.Step();
    EXPECT_TRUE(first.IsDestroyed());
}

TEST(RenderTextures, AnOverrideChangesOnlyWhatItSets) {
    Lender lender;
    // The word override is special just after a member function's declarator, so it may serve as a
    // name here.
    CameraSettings override;
    override.backgroundColor = Color(1, 1, 1, 0);
    override.nearClipPlane = 0.5f;
    override.farClipPlane = 2;
    lender.manager->GetRenderTextureFor({}, nullptr, &override, false);
    const Ref<Camera> camera = lender.manager->Cameras()[0].camera();
    EXPECT_EQ(camera->BackgroundColor(), Color(1, 1, 1, 0));
    EXPECT_EQ(camera->NearPlane(), 0.5f);
    EXPECT_EQ(camera->FarPlane(), 2);
    // From here on the values were not overridden and must be those of the manager's own camera.
    // The mask has a single bit, so the camera draws the render texture layer and nothing else.
    EXPECT_EQ(camera->FieldOfView(), 35);
    EXPECT_EQ(camera->Depth(), 20);
    EXPECT_EQ(camera->Clears(), ClearMode::Sky);
    EXPECT_EQ(camera->LayerMask(), 1u << Layers::Instance()._RENDERTEXTURE);
}

class PlainSetup : public RenderTextureSetupBase {
public:
    void OnSetup() override { ++dressed; }
    // Counts how often the base class has built its objects, which tells a rebuild from a call
    // that changed nothing.
    int dressed = 0;
};

TEST(RenderTextures, ASetupGivesItsCameraBackWhileItsWidgetIsHiddenAndBuildsAgainAfter) {
    Lender lender;
    const Ref<TextureWidget> widget = lender.Widget(64, 64);
    const Shared<PlainSetup> setup = MakeShared<PlainSetup>();
    const Ref<SceneObject> board = Resources::Load<SceneObject>("Boards/Deck");
    setup->Setup(widget, {RenderTextureObject{"deck", board, {0, 0, 0}, {0, 90, 0}, Vec3(2), nullptr, 0}}, std::nullopt,
                 true);
    ASSERT_EQ(setup->objectInstances().size(), 1u);
    EXPECT_EQ(setup->dressed, 1);
    EXPECT_TRUE(widget->GetTexture());
    EXPECT_TRUE(lender.manager->Cameras()[0].isActive);
    // A second texture set-up hides what the first showed and builds nothing.
    setup->Setup(widget, {}, std::nullopt, true);
    EXPECT_EQ(setup->dressed, 1);

    // Hiding the widget gives up the copies, the texture and the camera together. Showing it
    // builds again without another call to Setup(), so the count goes from 1 to 2.
    widget->Owner().SetActive(false);
    EXPECT_TRUE(setup->objectInstances().empty());
    EXPECT_FALSE(widget->GetTexture());
    EXPECT_FALSE(lender.manager->Cameras()[0].isActive);
    widget->Owner().SetActive(true);
    EXPECT_EQ(setup->dressed, 2);
    EXPECT_TRUE(widget->GetTexture());
}

TEST(RenderTextures, AStoreCellsCharacterTakesTheWidePlacementOnlyInAWideCellThatAsksForIt) {
    Lender lender;
    CharacterRenderTextureSetup::EventModelCharacter entry;
    ExpectNear(entry.position, Vec3(0));  // Where the store's promotions stand their models.
    ExpectNear(entry.rotation, {0, 180, 0});
    ExpectNear(entry.scale, Vec3(15));
    entry.secondaryPosition = {5, 0, 0};
    const struct {
        bool asks;
        bool wide;
        float x;
    } cases[] = {{true, true, 5}, {true, false, 0}, {false, true, 0}};
    for (const auto& [asks, wide, x] : cases) {
        // One entry serves all the rows, as the flag is the only thing that changes. Both the flag
        // and the wide cell are needed for x = 5; either alone leaves x at 0.
        entry.useWideCellSettings = asks;
        const RenderTextureObject object = entry.GetRenderTextureObject(wide);
        EXPECT_EQ(object.position.x, x) << asks << wide;
        EXPECT_EQ(object.prefab, UIModelController::ModelPrefab());
    }
}

/// Set PREVIEW_PICTURE to a file name to look at them.
TEST(RenderTextures, DrawABundleOfferWithItsBoardAndCharacter) {
    Menu menu;
    const Ref<RenderTextureManager> manager =
        menu.scene.Spawn<RenderTextureManager>("Prefabs/Managers/RenderTextureManager");
    // Gives the drawing and the reading of pixels below a graphics context without a window, and
    // has to last until both are done.
    const HeadlessContext context;
    SceneObject& cell = Scene::Create("Cell");
    const Ref<TextureWidget> widget = cell.Add<TextureWidget>();
    widget->SetSize(128, 128);
    const Ref<SceneObject> board = Resources::Load<SceneObject>("Prefabs/HoverboardAssets/normal");
    const Ref<SceneObject> character = UIModelController::ModelPrefab();
    // Both models must have loaded, as the setup below is given them without a further check.
    ASSERT_TRUE(board && character);
    const Shared<CharacterBoardBundleRenderTextureSetup> offer = MakeShared<CharacterBoardBundleRenderTextureSetup>();
    // The board stands left of the centre, at x = -70, and the character right of it, at 40. The
    // pixel counts below rely on this.
    offer->Setup({CharacterId::slick}, widget,
                 {RenderTextureObject{"board", board, {-70, 60, 0}, {20, 90, 0}, Vec3(15), nullptr, 0},
                  RenderTextureObject{"slick", character, {40, 0, 0}, {0, 200, 0}, Vec3(15), nullptr, 0}},
                 std::nullopt, false);
    ASSERT_EQ(offer->objectInstances().size(), 2u);
    // The board's copy has been given its model.
    EXPECT_EQ(RendererNames(*offer->objectInstances()[0]), (std::vector<std::string>{"Hoverboard"}));
    menu.scene.Step();
    manager->Cameras()[0].camera()->Render();
    // The widget holds a general texture; the pixels can be read back just when it is a render
    // texture, so the conversion is checked before use.
    const Ref<RenderTexture> texture = widget->GetTexture().As<RenderTexture>();
    ASSERT_TRUE(texture);

    const Image picture = texture->ReadPixels();
    if (const char* file = std::getenv("PREVIEW_PICTURE")) {
        std::ofstream(file) << AsText(picture.EncodePng());
    }
    int left = 0;
    int right = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Counts nearly opaque pixels, by the half of the picture in which they lie. Soft
            // edges and the clear background fall below the threshold.
            if (picture.At(x, y).a > 200) {
                (x < picture.Width() / 2 ? left : right) += 1;
            }
        }
    }
    // Each stands in its own half, and the rest is see-through for the widget behind.
    EXPECT_EQ(picture.Width(), 256);
    EXPECT_GT(left, 500);
    EXPECT_GT(right, 2000);
    // The picture is 256 wide, so the halves meet at x = 128. This upper bound requires that at
    // least half of all pixels stay see-through; a background filled by mistake would break it.
    EXPECT_LT(left + right, picture.Width() * picture.Height() / 2);
}

// Character previews.

struct Previews {
    Previews() {
        // The data folder is moved to the scratch folder before the save data is started and the
        // factory spawned, so that both already find the new place.
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        factory = scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
    }

    Ref<SceneObject> ListPreview(const std::string& name) {
        Ref<SceneObject> built;
        bool answered = false;
        // The callback writes to local variables by reference, so the answer has to come before
        // this method returns; the last argument asks for that. The flag tells an answer of null,
        // which means no model, from no answer at all.
        factory->GetCharacterModelPreview(
            name, 0, Unowned([&](Ref<SceneObject> model) { built = model, answered = true; }), false);
        EXPECT_TRUE(answered) << "a synchronous build answers before it returns";
        return built;
    }

    // Declared before the scene, so the folder is still there while the scene and the factory are
    // taken down.
    ScratchFolder data;
    TestScene scene;
    Ref<CharacterModelPreviewFactory> factory;
};

TEST(CharacterPreview, TheListPoseIsFrozenWithTheHeadPoseLaidOverIt) {
    // The helper redirects the data folder and starts the save data for the whole process, so a
    // process of its own keeps that away from other tests.
    InFreshProcess([] {
        Previews previews;
        const Ref<SceneObject> model = previews.ListPreview("posed");
        ASSERT_TRUE(model);
        const Ref<ClipPlayer> animation = model->GetInChildren<ClipPlayer>(Inactive::Include);
        const Ref<ClipState> body = animation->FindState("posedList");
        const Ref<ClipState> head = animation->FindState("posedHead");
        ASSERT_TRUE(body && head);
        // An enabled state with speed 0 holds its pose instead of playing it. The head's state
        // lies on a higher layer at full weight, so it wins over the body's state for what it
        // moves.
        EXPECT_TRUE(body->Enabled());
        EXPECT_EQ(body->Speed(), 0);
        EXPECT_TRUE(head->Enabled());
        EXPECT_EQ(head->Speed(), 0);
        EXPECT_EQ(head->Layer(), 10);
        EXPECT_EQ(head->Weight(), 1);
    });
}

TEST(CharacterPreview, WithoutAListPoseOrABundleItIsLogged) {
    InFreshProcess([] {
        Previews previews;
        const CapturedConsole console;
        // A missing pose and a missing model are treated differently: the first is logged and the
        // model still delivered, the second is logged and answered with null.
        EXPECT_TRUE(previews.ListPreview("tricky"));  // Delivered unposed.
        EXPECT_EQ(console.CountOf("could not find Scrollbar Pose for 'tricky'."), 1);
        EXPECT_FALSE(previews.ListPreview("nobody"));
        EXPECT_EQ(console.CountOf("could not find preview character model for 'nobody'."), 1);
    });
}

TEST(CharacterPreview, AnEventCharacterWithoutItsOwnPoseTakesTheDefault) {
    InFreshProcess([] {
        Previews previews;
        Ref<SceneObject> built;
        previews.factory->GetEventPopupModel("tricky", 0, false,
                                             Unowned([&built](Ref<SceneObject> model) { built = model; }));
        ASSERT_TRUE(built);
        const Ref<ClipPlayer> animation = built->GetInChildren<ClipPlayer>(Inactive::Include);
        EXPECT_TRUE(animation->IsPlaying("defaultEventClip"));
        EXPECT_EQ(animation->FindState("defaultEventClip")->Speed(), 0);
        // The default clip plays, frozen, and no state for a clip of the character's own has been
        // added next to it.
        EXPECT_FALSE(animation->FindState("eventClip"));
    });
}

// Built from the game's own bundles: its outfit dressed, no power-up on show, and eyes that look at a focus of their
// own.
TEST(CharacterPreview, WearsItsOutfitAndOnlyEventCharactersGetEyes) {
    InFreshProcess([] {
        Previews previews;
        // Counts the focus points that lie directly under the Dynamic object. That object may not
        // exist yet, and then the count is 0.
        const auto focusPoints = [] {
            int count = 0;
            const Ref<SceneObject> dynamic =
                HierarchyUtility::GetSceneObjectByHierarchyPathType(HierarchyPathType::Dynamic);
            for (int child = 0; dynamic && child < dynamic->Node().ChildCount(); ++child) {
                count += dynamic->Node().Child(child).Owner().Name() == "FocusPoint";
            }
            return count;
        };
        // The list's model is built first, as focus points stay in the scene: after the event
        // model a count of 0 could no longer be seen.
        const Ref<SceneObject> listed = previews.ListPreview("slick");
        ASSERT_TRUE(listed);
        EXPECT_EQ(focusPoints(), 0) << "the list's characters keep still eyes";

        Ref<SceneObject> event;
        previews.factory->GetEventPopupModel("slick", 0, false,
                                             Unowned([&event](Ref<SceneObject> model) { event = model; }));
        ASSERT_TRUE(event);
        EXPECT_EQ(focusPoints(), 1);
        for (const Ref<SceneObject>& model : {listed, event}) {
            const Ref<CharacterRig> rig = model->GetInChildren<CharacterRig>(Inactive::Include);
            ASSERT_TRUE(rig);
            EXPECT_TRUE(rig->CharacterCustomization()->OutfitInfo()) << "dressed in its own look";
            for (const Ref<SkinRenderer>& hidden :
                 {rig->RocketSkates(), rig->MeshSuperSneaker(), rig->DoubleJumpers()}) {
                // A rig may lack some of these renderers, and a null one passes. The message is
                // put together just on failure, when the pointer cannot be null.
                EXPECT_FALSE(hidden && hidden->Enabled()) << hidden->Owner().Name();
            }
            // The list's model has the eye component as well; what it lacks is a focus point.
            EXPECT_TRUE(model->GetInChildren<AvatarEyeAnimation>(Inactive::Include)) << "the bundle brings the eyes";
        }
    });
}

// The word event takes a character's own idle wherever there is one; a simple screen only where the bundle asks.
TEST(CharacterPreview, AFadingCharacterIdlesAsItsScreenSaysAndStartsFrozen) {
    // The same character idles differently by screen: "tricky" has an idle of its own for the word
    // event but takes the default on a simple screen, while "slick" uses its own there.
    const struct {
        const char* request;
        CharacterId character;
        const char* idle;
    } cases[] = {
        {"word event", CharacterId::tricky, "trickyNameIdle"},
        {"simple screen", CharacterId::tricky, "defaultEventIdle"},
        {"simple screen", CharacterId::slick, "name_event_idle"},
    };
    for (const auto& [request, character, idle] : cases) {
        InFreshProcess([&] {
            Previews previews;
            Ref<CharacterScreenController> controller;
            const auto keep = Unowned([&controller](Ref<CharacterScreenController> built) { controller = built; });
            // Compared as text; comparing the two character pointers would compare addresses.
            if (std::string_view(request) == "word event") {
                // The word event asks by the character's name and the simple screen by its id.
                // Both hand the controller to the same callback, which must have run before the
                // assertion below.
                previews.factory->GetCharacterWordEventScreenModel(EnumName(character), 0, keep);
            } else {
                previews.factory->GetSimpleScreenModel(character, 0, keep);
            }
            ASSERT_TRUE(controller) << request;
            EXPECT_EQ(controller->Freeze(), 1) << request;
            const Ref<ClipPlayer> animation = controller->Owner().GetInChildren<ClipPlayer>(Inactive::Include);
            EXPECT_TRUE(animation->FindState(idle)) << request << " " << EnumName(character);
        });
    }
}

}  // namespace
}  // namespace zemlin
