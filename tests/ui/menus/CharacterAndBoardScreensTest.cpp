#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../GameInterface.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/math/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/application/SafeArea.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "support/Contrast.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/Screens.h"
#include "support/ShippedContent.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/helpers/RibbonHelper.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/menus/boards/BoardScreen.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterSelectButton.h"
#include "ui/menus/characters/CharacterThemeButton.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {
namespace {

using Screen = UIModelController::ModelScreen;

/// Sets the window's size before anything measures it.
struct WindowOf {
    WindowOf(int width, int height) { Display::SetSize(width, height); }
};

/// The game's interface in a window of that size, with the menus' models and previews, over a fresh save.
struct MeScreens {
    MeScreens(int width, int height) : window(width, height) {
        const Ref<SceneObject> models = Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"),
                                                    Ref<Transform>(&ui.controller->Node()));
        // The game scene's cameras, by which the strips' overlays follow their models.
        ui.controller->Camera3D = models->Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
        ui.controller->Camera3DClip = models->Node().Find("Camera3DClipHolder/Camera3DClip")->Owner().Get<Camera>();
        ui.controller->CameraOverlay2dClipping = ui.controller->Node().Find("Camera")->Owner().Get<Camera>();
        ui.scene.Spawn<CharacterModelPreviewFactory>("Prefabs/Managers/CharacterModelPreviewFactory");
        ui.scene.Spawn<HoverboardModelPreviewFactory>("Prefabs/Managers/HoverboardModelPreviewFactory");
        SearchShippedContentOnly();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        ui.scene.Step();
    }

    /// The board screen's next showing centres on that board.
    static void CentreOn(BoardId board) {
        BoardScreenManager::Instance().forceSpecificBoard = board;
        BoardScreenManager::Instance().forceCenterOnSpecificBoard = true;
    }

    /// The screen, settled: its strip centred and its overlays placed.
    void Show(const std::string& screen) {
        ui.controller->PushScreen(screen);
        ui.scene.Run(1s);
    }

    /// The board screen, settled, centred on that board with that character riding it.
    BoardScreen& ShowRidden(BoardId board, CharacterId rider) {
        PlayerSave::SetCurrentCharacterId(rider);
        CentreOn(board);
        Show(UIScreens::BOARD_SCREEN);
        return *ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN)->Get<BoardScreen>();
    }

    /// The highest that the model reaches through the next five seconds, looked at every other frame.
    float HighestOver(Screen screen) {
        float top = ModelBounds(screen).Max().y;
        for (int frames = 0; frames < 300; frames += 2) {
            ui.scene.Step(2);
            top = std::max(top, ModelBounds(screen).Max().y);
        }
        return top;
    }

    /// The screen's frame, under which its layout stands.
    Transform& Frame(const std::string& screen) const {
        return *ui.controller->GetScreenFromCache(screen)->Node().Find("Frame");
    }

    /// The world rectangle of the widget at that path under the screen.
    Rect Edges(const std::string& screen, const std::string& path) const {
        return EdgesOf(ui.controller->GetScreenFromCache(screen)->Node(), path);
    }

    /// The face of a screen's action button, which stands alone on its anchor under the frame.
    static Rect ActionButtonOf(Transform& frame) {
        const Ref<Transform> anchor = frame.Find("ButtonAnchor");
        EXPECT_TRUE(anchor && anchor->Children().size() == 1);
        if (!anchor || anchor->Children().size() != 1) {
            return {};
        }
        return EdgesOf(*anchor->Children()[0], "Face");
    }

    /// The world rectangle of the widget at that path below a node, or of the node's own for an empty path.
    static Rect EdgesOf(Transform& node, const std::string& path) {
        const Ref<Transform> found = path.empty() ? Ref<Transform>(&node) : node.Find(path);
        EXPECT_TRUE(found && AnchoredRect::On(*found)) << path;
        if (!found || !AnchoredRect::On(*found)) {
            return {};
        }
        const auto corners = AnchoredRect::On(*found)->WorldCorners();
        return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
    }

    /// Around the words that a label prints now, in world units.
    static Rect PrintedEdges(const Label& label) {
        const Rect box = label.LocalRect();
        const Vec2 half = label.PrintedSize() / 2.0f;
        return Rect::Between(Vec2(label.Node().PointToWorld({box.Centre().x - half.x, box.Centre().y - half.y, 0})),
                             Vec2(label.Node().PointToWorld({box.Centre().x + half.x, box.Centre().y + half.y, 0})));
    }

    /// A length of interface units at a node, in world units.
    static float Units(const Transform& node, float units) { return node.WorldScale().x * units; }

    /// Around what the model draws now.
    Rect ModelBounds(Screen screen) const {
        const Ref<CharacterModel> model = UIModelController::Instance()->GetActiveCharacterModel(screen);
        Vec2 low(1e9f);
        Vec2 high(-1e9f);
        for (const Ref<Renderer>& part : model->Owner().GetAll<Renderer>(Reach::Subtree)) {
            if (part->Enabled()) {
                low = glm::min(low, Vec2(part->WorldBounds().Min()));
                high = glm::max(high, Vec2(part->WorldBounds().Max()));
            }
        }
        return Rect::Between(low, high);
    }

    /// Around all that the model draws through the next ten seconds of its idles, looked at every few frames.
    Rect ModelReach(Screen screen, int every = 4) {
        Rect reach = ModelBounds(screen);
        for (int frames = 0; frames < 600; frames += every) {
            const Rect now = ModelBounds(screen);
            reach.Include(now);
            ui.scene.Step(every);
        }
        return reach;
    }

    WindowOf window;
    GameInterface ui;
};

/// The two screens with a large model over a row to choose from: the screen, its model's place and its row.
constexpr struct {
    const char* screen;
    Screen model;
    const char* row;
} ME_SCREENS[] = {{UIScreens::CHARACTER_SCREEN, Screen::Character, "Frame/ScrollList"},
                  {UIScreens::BOARD_SCREEN, Screen::Boards, "Frame/Strip"}};

/// Runs `check` at every phone's screen size, each in a process of its own, with the screen shown and settled; the
/// board screen centred on `board` where one is given.
template <typename Check>
void OnEveryPhone(const char* screen, Check&& check, std::optional<BoardId> board = {}) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            MeScreens me(width, height);
            if (board) {
                me.CentreOn(*board);
            }
            me.Show(screen);
            check(me, width, height);
        });
    }
}

/// A phone of that size whose own layer answers those cut-outs; none where the screen's height is 0.
struct CutOutPhone {
    int width, height;
    ScreenInsets cutOuts;  ///< In points of the screen's height.
};

// The phones with cut-outs that the screens stand on: a long phone with a notch and a home bar, a small phone whose
// cut-outs are large for its size, and a tablet with its home bar (in points of its 1366-point height).
constexpr CutOutPhone NOTCHED_LONG_PHONE{1080, 2340, {.top = 132, .bottom = 63, .screenHeight = 2340}};
constexpr CutOutPhone NOTCHED_SMALL_PHONE{540, 960, {.top = 66, .bottom = 32, .screenHeight = 960}};
constexpr CutOutPhone TABLET_WITH_HOME_BAR{768, 1024, {.top = 24, .bottom = 20, .screenHeight = 1366}};

/// Runs `check(phone, where)` on each phone, each in a process of its own, whose cut-outs are given before the game
/// starts; `where` names the phone.
template <typename Check>
void OnCutOutPhones(std::span<const CutOutPhone> phones, Check&& check) {
    for (const CutOutPhone& phone : phones) {
        InFreshProcess([&] {
            GiveThePhoneCutOuts(phone.cutOuts);
            check(phone, Format("{0}x{1}{2}", phone.width, phone.height,
                                phone.cutOuts.screenHeight > 0 ? " with cut-outs" : ""));
        });
    }
}

// The large model keeps to its place through all of its idles and its board's tricks: over the row, under the name
// and inside the screen. The board is the longest, and the character the one whose wave reaches farthest.
TEST(MeScreens, TheLargeModelStandsOnTheRowUnderTheNameInsideTheScreen) {
    for (const auto& [screen, model, row] : ME_SCREENS) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                MeScreens me(width, height);
                me.CentreOn(BoardId::lowrider);
                me.Show(screen);
                if (model == Screen::Character) {
                    UIModelController::Instance()->ShowMenuModel(CharacterId::slick, 0, Screen::Character);
                }
                const Rect floor = me.Edges(screen, row);
                const Rect name = me.Edges(screen, "Frame/Name");
                const Rect frame = me.Edges(screen, "Frame");
                const Rect reach = me.ModelReach(model);
                const std::string where =
                    std::string(screen) + " " + std::to_string(width) + "x" + std::to_string(height);
                EXPECT_GT(reach.y, floor.Max().y) << where;
                EXPECT_LT(reach.Max().y, name.y) << where;
                EXPECT_GT(reach.x, frame.x) << where;
            });
        }
    }
}

// On a tall screen the name keeps to the top bar and the model comes up towards it, leaving no empty band over the
// name nor a wider one between the two; and the centred character of the row keeps its cap inside the row's well.
TEST(MeScreens, TheNameKeepsNearItsModelAndTheRowsCapInsideItsWell) {
    for (const auto& [screen, model, row] : ME_SCREENS) {
        OnEveryPhone(screen, [&](MeScreens& me, int width, int height) {
            const Rect whole = me.Edges(screen, "");
            const Rect name = me.Edges(screen, "Frame/Name");
            const Rect well = me.Edges(screen, std::string(row) + "/Track");
            const Rect shown = me.ModelBounds(model);
            const std::string where = std::string(screen) + " " + std::to_string(width) + "x" + std::to_string(height);
            // On a tall phone the board screen's power and countdown stand in a row of their own just under the
            // name, over the rider: where either shows, the band is counted from that row's foot.
            float over = name.y;
            if (model == Screen::Boards && UIModelController::Instance()->StandsOnTallStage(model)) {
                const Transform& frame = me.Frame(screen);
                const Rect powerRow = me.Edges(screen, "Frame/TallPower");
                EXPECT_LT(me.Edges(screen, "Frame/Limited").y - powerRow.Max().y, MeScreens::Units(frame, 2)) << where;
                const bool powerShows = frame.Find("Power/Heading/Caption")->Owner().Get<Label>()->Enabled();
                const Ref<Transform> countdown = frame.Find("TimerSlot");
                if (powerShows || (countdown->ChildCount() > 0 && countdown->Child(0).Owner().IsActive())) {
                    over = powerRow.y;
                }
            }
            EXPECT_LE(over - shown.Max().y, whole.Max().y - name.Max().y) << where;
            // The name hangs as far under the screen's top as on the squat screen that the menus are drawn for,
            // 112 units.
            const Transform& nameNode = *me.ui.controller->GetScreenFromCache(screen)->Node().Find("Frame/Name");
            const float overName = (whole.Max().y - name.Max().y) / MeScreens::Units(nameNode, 1);
            EXPECT_LT(overName, 120) << where;
            if (model != Screen::Character) {
                return;
            }
            const CharacterId centred = CharacterScreenManager::Instance().currentlyShownCharacter;
            const Ref<Transform> grid =
                me.ui.controller->GetScreenFromCache(screen)->Node().Find("Frame/ScrollList/View/Grid");
            ASSERT_TRUE(grid);
            // The row's models are drawn by a camera of their own: compare where both land on the screen.
            const Camera& models = *me.ui.controller->Camera3DClip;
            const Camera& interface = *me.ui.controller->CameraOverlay2dClipping;
            float top = -1e9f;
            for (int frames = 0; frames < 600; frames += 4) {
                for (const Transform* slot : grid->Children()) {
                    if (const Ref<Transform> slotModel = slot->Find(EnumName(centred))) {
                        for (const Ref<Renderer>& part : slotModel->Owner().GetAll<Renderer>(Reach::Subtree)) {
                            if (part->Enabled()) {
                                top = std::max(top, models.WorldToScreen(part->WorldBounds().Max()).y);
                            }
                        }
                    }
                }
                me.ui.scene.Step(4);
            }
            // Clear of the well's rim, too.
            const float rim = MeScreens::Units(*grid, 3);
            EXPECT_GT(top, interface.WorldToScreen({0, well.y, 0}).y) << where << ": the centred one is in the row";
            EXPECT_LT(top, interface.WorldToScreen({0, well.Max().y - rim, 0}).y) << where;
        });
    }
}

// The row's characters stand in the middle of its well, with as much of the well over their caps as under their feet;
// the centred one, the largest, keeps inside both of its rims.
TEST(CharacterScreen, TheRowsCharactersStandInTheMiddleOfItsWell) {
    const char* screen = UIScreens::CHARACTER_SCREEN;
    OnEveryPhone(screen, [&](MeScreens& me, int width, int height) {
        Transform& rowNode = *me.ui.controller->GetScreenFromCache(screen)->Node().Find("Frame/ScrollList");
        const Ref<Transform> grid = rowNode.Find("View/Grid");
        ASSERT_TRUE(grid);
        const CharacterId centred = CharacterScreenManager::Instance().currentlyShownCharacter;
        const Camera& drawing = *me.ui.controller->Camera3DClip;
        const Camera& interface = *me.ui.controller->CameraOverlay2dClipping;
        const Rect well = MeScreens::EdgesOf(rowNode, "Track");
        const float wellLow = interface.WorldToScreen({0, well.y, 0}).y;
        const float wellHigh = interface.WorldToScreen({0, well.Max().y, 0}).y;
        struct Span {
            float low = 1e9f, high = -1e9f;
        } others, middle;
        for (int frames = 0; frames < 600; frames += 4) {
            for (const Transform* slot : grid->Children()) {
                Span& span = slot->Find(EnumName(centred)) ? middle : others;
                for (const Ref<Renderer>& part : slot->Owner().GetAll<Renderer>(Reach::Subtree)) {
                    if (part->Enabled() && part->Owner().IsActive() && drawing.Sees(part->Owner().Layer())) {
                        span.low = std::min(span.low, drawing.WorldToScreen(part->WorldBounds().Min()).y);
                        span.high = std::max(span.high, drawing.WorldToScreen(part->WorldBounds().Max()).y);
                    }
                }
            }
            me.ui.scene.Step(4);
        }
        const std::string where = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_LT(others.low, others.high) << where;
        ASSERT_LT(middle.low, middle.high) << where;
        const float under = others.low - wellLow;
        const float over = wellHigh - others.high;
        EXPECT_NEAR(over, under, 0.08f * (wellHigh - wellLow)) << where << ": over " << over << ", under " << under;
        // Clear of the well's rims, too.
        const float rim = MeScreens::Units(*grid, 3);
        EXPECT_GT(middle.low, interface.WorldToScreen({0, well.y + rim, 0}).y) << where;
        EXPECT_LT(middle.high, interface.WorldToScreen({0, well.Max().y - rim, 0}).y) << where;
    });
}

// The centred board of the strip, the largest, stays inside the strip's well through its spin: the longest boards,
// upright and with wings.
TEST(BoardScreen, TheCentredBoardOfTheStripStaysInsideItsWell) {
    for (const BoardId board : {BoardId::jakBoard, BoardId::lowrider}) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                MeScreens me(width, height);
                me.CentreOn(board);
                me.Show(UIScreens::BOARD_SCREEN);
                const Rect well = me.Edges(UIScreens::BOARD_SCREEN, "Frame/Strip/Track");
                const Ref<Transform> models = me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN)
                                                  ->Node()
                                                  .Find("Frame/Strip/View/Models");
                ASSERT_TRUE(models);
                // The strip's models are drawn by a camera of their own: compare where both land on the screen.
                const Camera& drawing = *me.ui.controller->Camera3DClip;
                const Camera& interface = *me.ui.controller->CameraOverlay2dClipping;
                float low = 1e9f, high = -1e9f;
                for (int frames = 0; frames < 600; frames += 4) {
                    const Transform* centred = nullptr;
                    for (const Transform* root : models->Children()) {
                        if (!centred || root->LocalScale().x > centred->LocalScale().x) {
                            centred = root;
                        }
                    }
                    ASSERT_TRUE(centred);
                    // Vertex by vertex: the boxes around a spinning board are much larger than the board.
                    for (const Ref<MeshRenderer>& part : centred->Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
                        if (!part->Enabled() || !part->SharedMesh()) {
                            continue;
                        }
                        for (const Vec3& vertex : part->SharedMesh()->Positions()) {
                            const float y = drawing.WorldToScreen(part->Node().PointToWorld(vertex)).y;
                            low = std::min(low, y);
                            high = std::max(high, y);
                        }
                    }
                    me.ui.scene.Step(4);
                }
                const std::string where = std::to_string(static_cast<int>(board)) + " " + std::to_string(width) + "x" +
                                          std::to_string(height);
                // Clear of the well's rim, too.
                const float rim = MeScreens::Units(*models, 2);
                EXPECT_GT(low, interface.WorldToScreen({0, well.y + rim, 0}).y) << where;
                EXPECT_LT(high, interface.WorldToScreen({0, well.Max().y - rim, 0}).y) << where;
            });
        }
    }
}

// The row's small models are drawn by a camera of their own, which knows nothing of the row's well: whatever of them
// shows on the screen stays between the well's sides, the outermost ones too, on a squat screen as on a tall one.
TEST(MeScreens, TheRowsModelsShowOnlyInsideTheWell) {
    for (const auto& [screen, model, row] : ME_SCREENS) {
        OnEveryPhone(screen, [&](MeScreens& me, int width, int height) {
            Transform& rowNode = *me.ui.controller->GetScreenFromCache(screen)->Node().Find(row);
            const Camera& drawing = *me.ui.controller->Camera3DClip;
            const Camera& interface = *me.ui.controller->CameraOverlay2dClipping;
            const Rect well = MeScreens::EdgesOf(rowNode, "Track");
            const float wellLeft = interface.WorldToScreen({well.x, well.Centre().y, 0}).x;
            const float wellRight = interface.WorldToScreen({well.Max().x, well.Centre().y, 0}).x;
            const PixelRect drawn = drawing.Pixels();
            float left = 1e9f, right = -1e9f;
            int models = 0;
            for (const Ref<Renderer>& part : rowNode.Owner().GetAll<Renderer>(Reach::Subtree)) {
                if (!part->Enabled() || !part->Owner().IsActive() || !drawing.Sees(part->Owner().Layer())) {
                    continue;
                }
                const Bounds bounds = part->WorldBounds();
                left = std::min(left, drawing.WorldToScreen(bounds.Min()).x);
                right = std::max(right, drawing.WorldToScreen(bounds.Max()).x);
                ++models;
            }
            const std::string where = std::string(screen) + " " + std::to_string(width) + "x" + std::to_string(height);
            ASSERT_GT(models, 0) << where;
            // The row runs off the screen at both ends: its models are wider than the screen.
            const float shownLeft = std::max(left, static_cast<float>(drawn.x));
            const float shownRight = std::min(right, static_cast<float>(drawn.x + drawn.width));
            EXPECT_GE(shownLeft, wellLeft - 1) << where << ": the well's left side at " << wellLeft;
            EXPECT_LE(shownRight, wellRight + 1) << where << ": the well's right side at " << wellRight;
        });
    }
}

// The board's special power keeps clear of its rider through all of the idles and tricks, on the squat screen too,
// and through a board's own move replayed as the screen comes back into view: the super jump and the teleport.
TEST(BoardScreen, TheSpecialPowerKeepsClearOfTheRider) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const BoardId board : {BoardId::lowrider, BoardId::bouncer, BoardId::teleboard}) {
            InFreshProcess([&] {
                MeScreens me(width, height);
                me.CentreOn(board);
                me.Show(UIScreens::BOARD_SCREEN);
                if (board != BoardId::lowrider) {
                    me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN)->Get<BoardScreen>()->GainFocus();
                }
                const Ref<Transform> power =
                    me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN)->Node().Find("Frame/Power");
                ASSERT_TRUE(power);
                // What the power shows: the star and the printed words of the caption and of the description.
                Rect words = MeScreens::EdgesOf(*power, "Heading/Icon");
                for (const char* path : {"Heading/Caption", "Description"}) {
                    const Ref<Label> label = power->Find(path)->Owner().Get<Label>();
                    ASSERT_FALSE(label->Text().empty()) << path;
                    const Rect printed = MeScreens::PrintedEdges(*label);
                    words.Include(printed);
                }
                const float margin = MeScreens::Units(*power, 2);
                const Rect clearance = Rect::Between(words.Min() - Vec2(margin), words.Max() + Vec2(margin));
                for (int frames = 0; frames < 600; frames += 4) {
                    const Rect rider = me.ModelBounds(Screen::Boards);
                    ASSERT_FALSE(rider.Overlaps(clearance))
                        << EnumName(board) << " at " << width << "x" << height << " at frame " << frames
                        << ": the rider " << rider.x << ".." << rider.Max().x << " by " << rider.y << ".."
                        << rider.Max().y << ", the power " << clearance.x << ".." << clearance.Max().x << " by "
                        << clearance.y << ".." << clearance.Max().y;
                    me.ui.scene.Step(4);
                }
            });
        }
    }
}

// A limited character's or board's countdown stands beside the large model, clear of it through all of its idles
// and its board's tricks, on every screen. The board screen's countdown keeps clear of the place where a board's
// special power is written, too: a board lent for a while shows both.
TEST(MeScreens, TheCountdownKeepsClearOfTheLargeModel) {
    const struct {
        const char* screen;
        Screen model;
        void (*centre)();
        const char* tagLine;
    } cases[] = {
        {UIScreens::CHARACTER_SCREEN, Screen::Character,
         [] {
             CharacterScreen::externalForceCenterOnCharacter = true;
             CharacterScreen::externalSelectedCharacter = CharacterId::tony;
         },
         "Subtitle"},
        {UIScreens::BOARD_SCREEN, Screen::Boards, [] { MeScreens::CentreOn(BoardId::julyBoard); }, "Limited"},
    };
    for (const auto& [screen, model, centre, tagLine] : cases) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                WallClock::SetZone("UTC");
                WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
                MeScreens me(width, height);
                centre();
                me.Show(screen);
                Transform& frame = me.Frame(screen);
                const std::vector<Ref<TimerHelper>> timers =
                    frame.Find("TimerSlot")->Owner().GetAll<TimerHelper>(Reach::Subtree, Inactive::Include);
                ASSERT_EQ(timers.size(), 1u);
                ASSERT_TRUE(timers[0]->Owner().IsActive()) << screen << ": no countdown shown";
                const Ref<Transform> pill = timers[0]->Node().Find("Background");
                ASSERT_TRUE(pill);
                const Rect countdown = MeScreens::EdgesOf(*pill, "");
                const std::string where =
                    std::string(screen) + " " + std::to_string(width) + "x" + std::to_string(height);
                if (frame.Find("Power")) {
                    const Rect power = MeScreens::EdgesOf(frame, "Power");
                    EXPECT_FALSE(countdown.Overlaps(power))
                        << where << ": the countdown " << countdown.y << ".." << countdown.Max().y << ", the power "
                        << power.y << ".." << power.Max().y;
                }
                const float margin = MeScreens::Units(*pill, 2);
                const Rect clearance = Rect::Between(countdown.Min() - Vec2(margin), countdown.Max() + Vec2(margin));
                // The line over it that tells what the limited time is for, with the longest of those texts.
                std::vector<std::string> tags;
                for (const auto& [id, board] : Boards::boardData()) {
                    tags.push_back(board.limitedDescription);
                }
                for (const auto& [id, character] : Characters::characterData()) {
                    tags.push_back(character.characterLimitedDescription);
                }
                const Ref<Label> line = frame.Find(tagLine)->Owner().Get<Label>();
                ASSERT_TRUE(line);
                for (const std::string& tag : tags) {
                    if (tag.empty()) {
                        continue;
                    }
                    line->SetText(Strings::Get(tag));
                    const Rect printed = MeScreens::PrintedEdges(*line);
                    EXPECT_FALSE(printed.Overlaps(clearance))
                        << where << ": \"" << line->Text() << "\" ends at " << printed.Max().x
                        << ", the countdown begins at " << countdown.x;
                }
                for (int frames = 0; frames < 600; frames += 4) {
                    const Rect shown = me.ModelBounds(model);
                    ASSERT_FALSE(shown.Overlaps(clearance))
                        << where << " at frame " << frames << ": the model " << shown.x << ".." << shown.Max().x
                        << " by " << shown.y << ".." << shown.Max().y << ", the countdown " << clearance.x << ".."
                        << clearance.Max().x << " by " << clearance.y << ".." << clearance.Max().y;
                    me.ui.scene.Step(4);
                }
            });
        }
    }
}

/// Each of the ribbon's lines prints on its cloth's band, not on its tails, and the second under the first.
void ExpectEveryLineOnTheBand(const RibbonHelper& ribbon, const std::string& where) {
    // The cloth's band reaches this share of its height down from its top; its tails hang under it.
    constexpr float BAND_FOOT = 45.5f / 56;
    Transform& node = ribbon.Node();
    const Rect cloth = MeScreens::EdgesOf(node, "Cloth");
    const float foot = cloth.Max().y - cloth.height * BAND_FOOT;
    for (const char* line : {"Line1", "Line2", "Line3"}) {
        const Ref<Label> label = node.Find(line)->Owner().Get<Label>();
        if (label->Text().empty()) {
            continue;
        }
        const Rect printed = MeScreens::PrintedEdges(*label);
        EXPECT_GT(printed.y, foot) << where << ": \"" << label->Text() << "\" reaches "
                                   << (foot - printed.y) / MeScreens::Units(node, 1) << " units under the band";
        EXPECT_LT(printed.Max().y, cloth.Max().y) << where << ": \"" << label->Text() << "\"";
    }
    EXPECT_LE(MeScreens::PrintedEdges(*node.Find("Line2")->Owner().Get<Label>()).Max().y,
              MeScreens::PrintedEdges(*node.Find("Line1")->Owner().Get<Label>()).y)
        << where;
}

// A board lent by an event shows the event's ribbon over its name and its countdown under its subtitle. In every
// language, the longest subtitle keeps clear of the widest countdown (an event that runs for years), and each of the
// ribbon's three lines, with the longest board's name, prints on the ribbon's band, not on its tails.
TEST(BoardScreen, TheEventsRibbonAndCountdownLeaveEveryLineReadable) {
    const Duration longest = Duration::Seconds(26862 * 86400.0 + 13 * 3600);
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            WallClock::SetZone("UTC");
            WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
            MeScreens me(width, height);
            MeScreens::CentreOn(BoardId::julyBoard);
            me.Show(UIScreens::BOARD_SCREEN);
            Transform& frame = me.Frame(UIScreens::BOARD_SCREEN);
            const Ref<TimerHelper> timer = frame.Find("TimerSlot")->Owner().GetInChildren<TimerHelper>();
            ASSERT_TRUE(timer) << "no countdown shown";
            const Ref<Label> subtitle = frame.Find("Limited")->Owner().Get<Label>();
            const Ref<RibbonHelper> ribbon = frame.Find("Ribbons/Event")->Owner().Get<RibbonHelper>();
            ASSERT_TRUE(ribbon);
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                Strings::SetLanguage(&language);
                const std::string where =
                    std::to_string(width) + "x" + std::to_string(height) + " " + language.resourcesPath;
                timer->StartTimer(longest);
                me.ui.scene.Step();
                const Rect pill = MeScreens::EdgesOf(timer->Node(), "Background");
                for (const auto& [id, board] : Boards::boardData()) {
                    if (board.limitedDescription.empty()) {
                        continue;
                    }
                    subtitle->SetText(Strings::Get(board.limitedDescription));
                    const Rect printed = MeScreens::PrintedEdges(*subtitle);
                    EXPECT_FALSE(printed.Overlaps(pill))
                        << where << ": \"" << subtitle->Text() << "\" " << printed.y << ".." << printed.Max().y
                        << ", the countdown " << pill.y << ".." << pill.Max().y;
                }
                std::string name;
                for (const auto& [id, board] : Boards::boardData()) {
                    if (Strings::Get(board.name).size() > name.size()) {
                        name = Strings::Get(board.name);
                    }
                }
                for (const char* last : {"EVENT_RIBBON_TEXT_TIME", "EVENT_RIBBON_TEXT_COMEBACK"}) {
                    ribbon->Setup({.shouldShow = true,
                                   .line1 = Strings::Get("EVENT_RIBBON_TEXT_WILD"),
                                   .line2 = Strings::Get("EVENT_RIBBON_TEXT_WEDNESDAY"),
                                   .line3 = Format(Strings::Get(last), name)});
                    me.ui.scene.Step();
                    ExpectEveryLineOnTheBand(*ribbon, where);
                }
            }
        });
    }
}

// A limited character back on offer shows the comeback ribbon over its name, and a character's day the multiplier
// ribbon: in every language each line prints on the band, the comeback's third with the longest character's name.
TEST(CharacterScreen, TheEventsRibbonsPrintEveryLineOnTheirBand) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            MeScreens me(width, height);
            me.Show(UIScreens::CHARACTER_SCREEN);
            Transform& frame = me.Frame(UIScreens::CHARACTER_SCREEN);
            for (const Strings::StringsLanguage& language : Strings::languages()) {
                Strings::SetLanguage(&language);
                std::string name;
                for (const auto& [id, character] : Characters::characterData()) {
                    if (Strings::Get(character.name).size() > name.size()) {
                        name = Strings::Get(character.name);
                    }
                }
                const struct {
                    const char* ribbon;
                    RibbonHelper::RibbonPayload lines;
                } ribbons[] = {
                    {"Ribbons/Comeback",
                     {.shouldShow = true,
                      .line1 = Strings::Get("EVENT_RIBBON_TEXT_WILD"),
                      .line2 = Strings::Get("EVENT_RIBBON_TEXT_WEDNESDAY"),
                      .line3 = Format(Strings::Get("EVENT_RIBBON_TEXT_COMEBACK"), name)}},
                    {"Ribbons/Multiplier",
                     {.shouldShow = true,
                      .line1 = Strings::Get("MULTIPLIER_RIBBON_SCORE"),
                      .line2 = Strings::Get("MULTIPLIER_RIBBON_MULTIPLIER")}},
                };
                for (const auto& [path, lines] : ribbons) {
                    const Ref<RibbonHelper> ribbon = frame.Find(path)->Owner().Get<RibbonHelper>();
                    ASSERT_TRUE(ribbon) << path;
                    ribbon->Setup(lines);
                    me.ui.scene.Step();
                    ExpectEveryLineOnTheBand(*ribbon, std::to_string(width) + "x" + std::to_string(height) + " " +
                                                          language.resourcesPath + " " + path);
                }
            }
        });
    }
}

// The count of a character's tokens stands beside the token, not under it.
TEST(CharacterSelectButton, TheTokenStandsBeforeItsCount) {
    InFreshProcess([] {
        MeScreens me(540, 960);
        CharacterScreenManager::Instance().currentlyShownCharacter = CharacterId::tricky;
        CharacterScreenManager::Instance().currentlyShownThemeIndex = 0;
        const Ref<CharacterSelectButton> button =
            me.ui.scene.Spawn<CharacterSelectButton>("Prefabs/Menu/Characters/CharacterSelectButton");
        button->InitButton(CharacterSelectButton::ButtonContext::CharacterScreen);
        ASSERT_EQ(button->activeState(), CharacterSelectButton::ButtonStates::TokenLocked);
        me.ui.scene.Step();
        const Rect token = MeScreens::EdgesOf(button->Node(), "Face/Select/Tokens/Row/Token");
        const Rect count = MeScreens::EdgesOf(button->Node(), "Face/Select/Tokens/Row/Progress");
        EXPECT_LE(token.Max().x, count.x);
        EXPECT_GT(count.width, 0);
    });
}

// The bubbles over the strip's boards sit on the boards' tops, clear of the action button and its sticker, also over
// the free board, whose button wears a gift.
TEST(BoardScreen, TheBubblesSitOnTheBoardsClearOfTheButton) {
    OnEveryPhone(
        UIScreens::BOARD_SCREEN,
        [](MeScreens& me, int width, int height) {
            const Ref<SceneObject> screen = me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN);
            const Rect strip = me.Edges(UIScreens::BOARD_SCREEN, "Frame/Strip");
            const Ref<Transform> button = screen->Node().Find("Frame/ButtonAnchor/BoardSelectButton");
            ASSERT_TRUE(button);
            const Rect face = MeScreens::EdgesOf(*button, "");
            const Rect sticker = MeScreens::EdgesOf(*button, "Sticker");
            ASSERT_TRUE(button->Find("Sticker")->Owner().IsActive()) << "the free board's gift";
            int bubbles = 0;
            for (const Ref<Sprite>& sprite :
                 screen->Node().Find("Frame/Overlays")->Owner().GetAll<Sprite>(Reach::Subtree)) {
                if (sprite->Owner().Name() == "Icon" || sprite->Node().Parent()->Owner().Name() != "Top") {
                    continue;
                }
                ++bubbles;
                const Rect bubble = MeScreens::EdgesOf(sprite->Node(), "");
                const std::string where = std::to_string(width) + "x" + std::to_string(height);
                EXPECT_FALSE(bubble.Overlaps(face)) << where;
                EXPECT_FALSE(bubble.Overlaps(sticker)) << where;
                EXPECT_GT(bubble.Centre().y, strip.Centre().y) << where;
                EXPECT_LT(bubble.Centre().y, strip.Max().y) << where;
            }
            EXPECT_GT(bubbles, 0) << "a gift shows over another free board";
        },
        BoardId::jakBoard);
}

// A board's special power reads dark on the screen's pale paper, with its star just before its caption.
TEST(BoardScreen, TheSpecialPowerReadsOnThePaperWithItsStarBeforeItsCaption) {
    InFreshProcess([] {
        MeScreens me(540, 960);
        me.CentreOn(BoardId::lowrider);
        me.Show(UIScreens::BOARD_SCREEN);
        const Ref<SceneObject> screen = me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN);
        const Ref<Label> power = screen->Node().Find("Frame/Power/Description")->Owner().Get<Label>();
        ASSERT_EQ(power->Text(), "Stay Low");
        EXPECT_GE(Contrast(power->GetColor(), Color::WHITE), 4.5f);

        const Ref<Transform> icon = screen->Node().Find("Frame/Power/Heading/Icon");
        const Ref<Label> caption = screen->Node().Find("Frame/Power/Heading/Caption")->Owner().Get<Label>();
        ASSERT_TRUE(icon);
        ASSERT_TRUE(caption);
        ASSERT_TRUE(caption->Enabled());
        const Rect star = MeScreens::EdgesOf(*icon, "");
        const Rect box = caption->LocalRect();
        const float textLeft =
            caption->Node().PointToWorld({box.Centre().x - caption->PrintedSize().x / 2, box.Centre().y, 0}).x;
        EXPECT_LE(star.Max().x, textLeft);
        EXPECT_NEAR(star.Max().x, textLeft, MeScreens::Units(caption->Node(), 6));
        EXPECT_NEAR(star.Centre().y, MeScreens::EdgesOf(caption->Node(), "").Centre().y,
                    MeScreens::Units(caption->Node(), 3));
    });
}

// Every character's tallest hat, hair and raised arms stay under the name and over the row through all of its idles,
// in every outfit: the witch's hat and the bunny's ears as well as the crown.
TEST(CharacterScreen, EveryCharacterStandsUnderTheNameOverTheRow) {
    const char* screen = UIScreens::CHARACTER_SCREEN;
    OnEveryPhone(screen, [&](MeScreens& me, int width, int height) {
        const Rect name = me.Edges(screen, "Frame/Name");
        const Rect row = me.Edges(screen, "Frame/ScrollList");
        const Rect frame = me.Edges(screen, "Frame");
        const float unit = MeScreens::Units(me.Frame(screen), 1);
        for (const auto& [id, character] : Characters::characterData()) {
            for (int outfit = 0; outfit <= Outfits::GetThemeCount(id); ++outfit) {
                UIModelController::Instance()->ShowMenuModel(id, outfit, Screen::Character);
                me.ui.scene.Step();
                const Rect reach = me.ModelReach(Screen::Character);
                const std::string where = EnumName(id) + " in outfit " + std::to_string(outfit) + ", " +
                                          std::to_string(width) + "x" + std::to_string(height);
                EXPECT_LT(reach.Max().y, name.y)
                    << where << ": the cap " << (reach.Max().y - name.y) / unit << " units into the name";
                EXPECT_GT(reach.y, row.Max().y) << where;
                EXPECT_GT(reach.x, frame.x) << where;
            }
        }
    });
}

// A character that reaches no higher than a crown keeps the size that the screen gives it, however tall a hat the
// witch wears, and the witch stands on the same spot, only smaller: picking her in the row moves no feet.
TEST(CharacterScreen, APlainCharacterKeepsItsSizeAndATallHatStandsOnTheSameSpot) {
    const struct {
        int width, height;
        /// In pixels, through the idles. A tall phone's stands over the button: that stage is 276.3 units tall
        /// against the reach's 221.3, where the one beside the button is 156 wide against 182.1, so 587.0 × 1.249
        /// / 0.857.
        float plainHeight;
    } sizes[] = {{540, 960, 293.8f}, {1080, 2340, 855.2f}, {768, 1024, 281.6f}};
    for (const auto& [width, height, plainHeight] : sizes) {
        InFreshProcess([&] {
            MeScreens me(width, height);
            me.Show(UIScreens::CHARACTER_SCREEN);
            const float pixels = static_cast<float>(height) / me.Edges(UIScreens::CHARACTER_SCREEN, "").height;
            const auto standing = [&](CharacterId character) {
                UIModelController::Instance()->ShowMenuModel(character, 0, Screen::Character);
                me.ui.scene.Step();
                const Rect reach = me.ModelReach(Screen::Character);
                return Rect{reach.x * pixels, reach.y * pixels, reach.width * pixels, reach.height * pixels};
            };
            const std::string where = std::to_string(width) + "x" + std::to_string(height);
            const Rect plain = standing(CharacterId::slick);
            EXPECT_NEAR(plain.height, plainHeight, 2) << where;
            for (const CharacterId other : {CharacterId::king, CharacterId::zoe}) {
                EXPECT_NEAR(standing(other).y, plain.y, 1) << where << ", " << EnumName(other) << "'s feet";
            }
            const auto soles = [] {
                return UIModelController::Instance()->GetActiveCharacterModel(Screen::Character)->Node().Position().x;
            };
            const float plainSoles = soles() * pixels;
            const Rect witch = standing(CharacterId::lucy);
            EXPECT_NEAR(witch.y, plain.y, 1) << where << ": the witch's feet";
            EXPECT_NEAR(soles() * pixels, plainSoles, 1) << where;
        });
    }
}

// On a tall phone the outfits stand beside the button and the model on both, and so larger than it could beside
// them: it keeps over both through its idles, the witch's hat and the can held out included, and leaves no band empty
// under it. The outfits keep clear of the button, and of the screen's edge.
TEST(CharacterScreen, OnATallPhoneTheModelStandsOverTheOutfitsAndTheButton) {
    InFreshProcess([&] {
        const char* screen = UIScreens::CHARACTER_SCREEN;
        MeScreens me(1080, 2340);
        me.Show(screen);
        const Rect button = MeScreens::ActionButtonOf(me.Frame(screen));
        const Rect outfits = me.Edges(screen, "Frame/Outfits");
        const Rect name = me.Edges(screen, "Frame/Name");
        const Rect frame = me.Edges(screen, "Frame");
        const Rect marker = me.Edges(screen, "Frame/Outfits/Marker");
        EXPECT_FALSE(me.Edges(screen, "Frame/Outfits/CharThemeBtn2").Overlaps(button));
        EXPECT_GT(marker.x, frame.x);
        // The row beside the button has room for a character's own look and two outfits.
        for (const auto& [id, character] : Characters::characterData()) {
            EXPECT_LE(Outfits::GetThemeCount(id), 2) << EnumName(id);
        }
        for (const CharacterId character :
             {CharacterId::slick, CharacterId::lucy, CharacterId::facebookRewardCharacter01}) {
            UIModelController::Instance()->ShowMenuModel(character, 0, Screen::Character);
            me.ui.scene.Step();
            const Rect reach = me.ModelReach(Screen::Character);
            const std::string where = EnumName(character);
            EXPECT_GT(reach.y, std::max(outfits.Max().y, button.Max().y))
                << where << ": the feet at " << reach.y << ", the outfits' top at " << outfits.Max().y;
            // Standing on them, with no empty band between.
            EXPECT_LT(reach.y - std::max(outfits.Max().y, button.Max().y), MeScreens::Units(me.Frame(screen), 10))
                << where;
            EXPECT_LT(reach.Max().y, name.y) << where;
            EXPECT_GT(reach.x, frame.x) << where;
            EXPECT_LT(reach.Max().x, frame.Max().x) << where;
        }
    });
}

/// Grows `around` to take in `each`; an empty `around` becomes `each`.
void TakeIn(Rect& around, const Rect& each) {
    if (around.width > 0) {
        around.Include(each);
    } else {
        around = each;
    }
}

/// Around the outfit buttons that show now, in world units; none shows: empty.
Rect ShownOutfits(Transform& frame) {
    Rect around;
    const Ref<Transform> outfits = frame.Find("Outfits");
    if (outfits && outfits->Owner().IsActive()) {
        for (Transform* const child : outfits->Children()) {
            if (child->Owner().Get<CharacterThemeButton>() && child->Owner().IsActive()) {
                TakeIn(around, MeScreens::EdgesOf(*child, ""));
            }
        }
    }
    return around;
}

/// Around the outfit buttons and the action button that show now, in world units; none shows: empty.
Rect ShownControls(Transform& frame) {
    Rect around = ShownOutfits(frame);
    const Transform& anchor = *frame.Find("ButtonAnchor");
    if (anchor.Children().size() == 1 && anchor.Children()[0]->Owner().IsActive()) {
        TakeIn(around, MeScreens::EdgesOf(*anchor.Children()[0], "Face"));
    }
    return around;
}

// On a tall phone the outfits and the action button stand in one row under the model: where a character has no
// outfits, or nothing here buys it, what shows of the two stands in the middle, with no gap beside it where the other
// would be.
TEST(CharacterScreen, OnATallPhoneWhatShowsOfTheOutfitsAndTheButtonStandsInTheMiddle) {
    const struct {
        CharacterId character;
        bool outfits, button;
    } cases[] = {
        {CharacterId::slick, true, true},
        {CharacterId::graffitiGirl, false, true},
        {CharacterId::veniceBeachCharacter01, true, false},
    };
    for (const auto& [character, outfits, button] : cases) {
        InFreshProcess([&] {
            WallClock::SetZone("UTC");
            WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
            MeScreens me(1080, 2340);
            CharacterScreen::externalForceCenterOnCharacter = true;
            CharacterScreen::externalSelectedCharacter = character;
            me.Show(UIScreens::CHARACTER_SCREEN);
            Transform& frame = me.Frame(UIScreens::CHARACTER_SCREEN);
            const std::string where = EnumName(character);
            ASSERT_EQ(frame.Find("Outfits")->Owner().IsActive(), outfits) << where;
            ASSERT_EQ(frame.Find("ButtonAnchor")->Children()[0]->Owner().IsActive(), button) << where;
            const Rect shown = ShownControls(frame);
            const float middle = MeScreens::EdgesOf(frame, "").Centre().x;
            EXPECT_LT(std::abs(shown.Centre().x - middle), MeScreens::Units(frame, 10))
                << where << ": the controls " << shown.x << ".." << shown.Max().x << " about " << middle;
        });
    }
}

// A phone whose cut-outs raise the row by the bottom one raises the action button with it, and on the tall layout
// the outfits beside it: all clear of the row's rim, on the squat layout and the tall one; on the tall one the model
// still stands over both.
TEST(CharacterScreen, TheOutfitsAndTheButtonRiseWithTheRowOverTheCutOuts) {
    const CutOutPhone phones[] = {
        NOTCHED_LONG_PHONE,
        NOTCHED_SMALL_PHONE,
    };
    OnCutOutPhones(phones, [](const CutOutPhone& phone, const std::string& where) {
        MeScreens me(phone.width, phone.height);
        ASSERT_TRUE(SafeArea::IsRestricted());
        me.Show(UIScreens::CHARACTER_SCREEN);
        Transform& frame = me.Frame(UIScreens::CHARACTER_SCREEN);
        const Rect row = MeScreens::EdgesOf(frame, "ScrollList/Track");
        // The footer rises by the cut-out; the row keeps clear of it.
        const Rect footer = MeScreens::EdgesOf(*frame.Parent(), "MeFooter/Buttons/Characters");
        EXPECT_GT(row.y, footer.Max().y) << where << ": the row's foot " << row.y << ", the footer's top "
                                         << footer.Max().y;
        const Rect controls = ShownControls(frame);
        ASSERT_GT(controls.width, 0) << where;
        const float gap = MeScreens::Units(frame, 4);
        EXPECT_GT(controls.y, row.Max().y + gap)
            << where << ": the controls' foot " << controls.y << ", the row's rim " << row.Max().y;
        if (UIModelController::Instance()->StandsOnTallStage(Screen::Character)) {
            const Rect reach = me.ModelReach(Screen::Character);
            EXPECT_GT(reach.y, controls.Max().y) << where << ": the feet at " << reach.y;
        }
    });
}

/// Runs `check(frame, countdown, where)` on the character screen of a tablet and of a small phone with cut-outs, the
/// screen on its squat layout and centred on Tony, a limited character whose countdown runs on that day; `countdown` is
/// the countdown's pill.
template <typename Check>
void OnSquatScreensCountingDown(Check&& check) {
    const CutOutPhone phones[] = {
        TABLET_WITH_HOME_BAR,
        NOTCHED_SMALL_PHONE,
    };
    OnCutOutPhones(phones, [&](const CutOutPhone& phone, const std::string& where) {
        WallClock::SetZone("UTC");
        WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
        MeScreens me(phone.width, phone.height);
        ASSERT_TRUE(SafeArea::IsRestricted()) << where;
        CharacterScreen::externalForceCenterOnCharacter = true;
        CharacterScreen::externalSelectedCharacter = CharacterId::tony;
        me.Show(UIScreens::CHARACTER_SCREEN);
        Transform& frame = me.Frame(UIScreens::CHARACTER_SCREEN);
        ASSERT_FALSE(UIModelController::Instance()->StandsOnTallStage(Screen::Character)) << where;
        const std::vector<Ref<TimerHelper>> timers =
            frame.Find("TimerSlot")->Owner().GetAll<TimerHelper>(Reach::Subtree, Inactive::Include);
        ASSERT_EQ(timers.size(), 1u) << where;
        ASSERT_TRUE(timers[0]->Owner().IsActive()) << where << ": no countdown shown";
        check(frame, MeScreens::EdgesOf(*timers[0]->Node().Find("Background"), ""), where);
    });
}

// On a squat screen the outfits stand between the countdown and the action button: where the bottom cut-out raises
// the row and the button, the outfits keep clear of the countdown over them (a tablet's home bar) and the button
// of the outfits (a phone's).
TEST(CharacterScreen, OverABottomCutOutTheOutfitsStayBetweenTheCountdownAndTheButton) {
    OnSquatScreensCountingDown([](Transform& frame, const Rect& countdown, const std::string& where) {
        const Rect outfits = ShownOutfits(frame);
        ASSERT_GT(outfits.width, 0) << where;
        const Rect button = MeScreens::ActionButtonOf(frame);
        const float gap = MeScreens::Units(frame, 2);
        EXPECT_LT(outfits.Max().y, countdown.y - gap)
            << where << ": the outfits' top " << outfits.Max().y << ", the countdown's foot " << countdown.y;
        EXPECT_LT(button.Max().y, outfits.y - gap)
            << where << ": the button's top " << button.Max().y << ", the outfits' foot " << outfits.y;
    });
}

/// Around all that the outfit buttons draw, shown or not: their markers and their locks too.
Rect DrawnOutfits(Transform& frame) {
    Rect around;
    for (const Ref<AnchoredRect>& part :
         frame.Find("Outfits")->Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
        TakeIn(around, MeScreens::EdgesOf(part->Node(), ""));
    }
    return around;
}

// On a squat screen the cut-outs take the outfits' room from both ends, the countdown coming down with the top and
// the button rising with the row: the outfits, their locks too, keep clear of the countdown's pill and of the
// button's sticker, a limited character's calendar, on a phone whose cut-outs are large for its size as on a tablet.
TEST(CharacterScreen, OnASquatScreenTheOutfitsKeepClearOfTheCountdownAndTheButtonsSticker) {
    OnSquatScreensCountingDown([](Transform& frame, const Rect& countdown, const std::string& where) {
        const Ref<Transform> sticker = frame.Find("ButtonAnchor")->Children()[0]->Find("Sticker");
        ASSERT_TRUE(sticker && sticker->Owner().IsActive()) << where << ": no sticker on the button";
        const Rect outfits = DrawnOutfits(frame);
        const Rect badge = MeScreens::EdgesOf(*sticker, "");
        EXPECT_LT(badge.Max().y, outfits.y)
            << where << ": the sticker's top " << badge.Max().y << ", the outfits' foot " << outfits.y;
        EXPECT_LT(outfits.Max().y, countdown.y)
            << where << ": the outfits' top " << outfits.Max().y << ", the countdown's foot " << countdown.y;
    });
}

// Under a phone's notch the screen's ribbons come down as far as the notch reaches, and the name with them: the
// ribbons keep a top bar's height clear under the notch and stand over the name, as on a phone without one.
TEST(MeScreens, TheRibbonsAndTheNameComeDownUnderTheNotch) {
    const CutOutPhone phones[] = {
        NOTCHED_LONG_PHONE,
        NOTCHED_SMALL_PHONE,
    };
    for (const auto& [screen, model, row] : ME_SCREENS) {
        OnCutOutPhones(phones, [&](const CutOutPhone& phone, const std::string& phoneName) {
            MeScreens me(phone.width, phone.height);
            ASSERT_GT(SafeArea::OFFSET_TOP(), 0);
            me.Show(screen);
            const std::string where = Format("{0} at {1}", screen, phoneName);
            Transform& frame = me.Frame(screen);
            // The top bar is 26 high.
            const Rect whole = MeScreens::EdgesOf(*frame.Parent()->Parent(), "");
            const float barFoot =
                whole.Max().y - MeScreens::Units(frame, static_cast<float>(SafeArea::OFFSET_TOP() + 26));
            const Rect ribbons = MeScreens::EdgesOf(frame, "Ribbons");
            EXPECT_LT(ribbons.Max().y, barFoot)
                << where << ": the ribbons' top " << ribbons.Max().y << ", a bar's foot under the notch " << barFoot;
            const Rect name = MeScreens::EdgesOf(frame, "Name");
            EXPECT_LT(name.Max().y, ribbons.y + MeScreens::Units(frame, 1))
                << where << ": the name's top " << name.Max().y << ", the ribbons' foot " << ribbons.y;
        });
    }
}

// The rider is the player's character: its cap stays under the board's name through the jump with which it meets
// the board as the screen opens, which leans it back. The witch's hat, the bunny's ears, the elf's hat bent back and
// a crown.
TEST(BoardScreen, EveryCapRidesUnderTheName) {
    const CharacterId riders[] = {CharacterId::lucy, CharacterId::easterSpecialCharacter01, CharacterId::elftricky,
                                  CharacterId::king};
    // A plain board, and one whose subtitle ("Clockwork Special") stands under its name: the cap keeps under both.
    const struct {
        BoardId board;
        const char* line;
    } boards[] = {{BoardId::surfboard, "Frame/Name"}, {BoardId::jakBoard, "Frame/Limited"}};
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const CharacterId rider : riders) {
            for (const auto& [board, line] : boards) {
                InFreshProcess([&] {
                    MeScreens me(width, height);
                    PlayerSave::SetCurrentCharacterId(rider);
                    me.CentreOn(board);
                    me.ui.controller->PushScreen(UIScreens::BOARD_SCREEN);
                    ASSERT_EQ(UIModelController::Instance()->GetActiveCharacterId(Screen::Boards), rider);
                    const float top = me.ModelReach(Screen::Boards, 2).Max().y;
                    const Rect under = me.Edges(UIScreens::BOARD_SCREEN, line);
                    const float unit = MeScreens::Units(me.Frame(UIScreens::BOARD_SCREEN), 1);
                    EXPECT_LT(top, under.y) << EnumName(rider) << " on " << EnumName(board) << " at " << width << "x"
                                            << height << ": " << (top - under.y) / unit << " units into " << line;
                });
            }
        }
    }
}

// A board's signature move, replayed as the screen comes back into view or as a theme with that power is picked,
// throws its rider higher than the hop onto the board: the super jump and the double jump, the glide and the teleport's
// stretch. The cap stays under the name through each of them: the witch's hat, the bunny's ears, the
// elf's hat, a crown, and the long arms of a plain character.
TEST(BoardScreen, EveryCapRidesUnderTheNameThroughTheBoardsMoves) {
    const CharacterId riders[] = {CharacterId::lucy, CharacterId::easterSpecialCharacter01, CharacterId::elftricky,
                                  CharacterId::king, CharacterId::slick};
    const struct {
        BoardId board;
        int theme;  ///< The theme picked for its power, or 0 for the board's own move.
    } moves[] = {{BoardId::bouncer, 0}, {BoardId::teleboard, 0}, {BoardId::gliderboard, 0}, {BoardId::snowboard, 1}};
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const CharacterId rider : riders) {
            for (const auto& [board, theme] : moves) {
                InFreshProcess([&] {
                    MeScreens me(width, height);
                    BoardScreen& screen = me.ShowRidden(board, rider);
                    if (theme > 0) {
                        screen.ClickedHoverboardTheme(theme);
                    } else {
                        screen.GainFocus();
                    }
                    const float top = me.HighestOver(Screen::Boards);
                    const Rect name = me.Edges(UIScreens::BOARD_SCREEN, "Frame/Name");
                    const float unit = MeScreens::Units(me.Frame(UIScreens::BOARD_SCREEN), 1);
                    EXPECT_LT(top, name.y) << EnumName(rider) << " on " << EnumName(board) << " at " << width << "x"
                                           << height << ": " << (top - name.y) / unit << " units into the name";
                });
            }
        }
    }
}

// While one of a board's themes is previewed, its title and power stand in the name's place, a little lower: the
// rider's cap stays under the title's words, through the move that the theme's power plays.
TEST(BoardScreen, APreviewedThemesTitleKeepsClearOfTheRider) {
    const CharacterId riders[] = {CharacterId::slick, CharacterId::lucy};
    const BoardId boards[] = {BoardId::jakBoard, BoardId::julyBoard, BoardId::snowboard};
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const CharacterId rider : riders) {
            for (const BoardId board : boards) {
                for (const int theme : {1, 2}) {
                    InFreshProcess([&] {
                        MeScreens me(width, height);
                        me.ShowRidden(board, rider).ClickedHoverboardTheme(theme);
                        const float top = me.HighestOver(Screen::Boards);
                        const Ref<Label> title =
                            me.Frame(UIScreens::BOARD_SCREEN).Find("ThemePower/Title")->Owner().Get<Label>();
                        ASSERT_TRUE(title->Owner().IsActive());
                        const float foot = MeScreens::PrintedEdges(*title).y;
                        const float unit = MeScreens::Units(me.Frame(UIScreens::BOARD_SCREEN), 1);
                        EXPECT_LT(top, foot) << EnumName(rider) << " on " << EnumName(board) << " theme " << theme
                                             << " at " << width << "x" << height << ": " << (top - foot) / unit
                                             << " units into \"" << title->Text() << "\"";
                    });
                }
            }
        }
    }
}

// The stars that the starboard's look-only theme sends up round the rider keep within the stage: none can rise, in
// its longest life, from the top of the sphere that gives birth to them to the title that stands over the rider
// while the theme is previewed.
TEST(BoardScreen, TheStarTrailRisesNoHigherThanTheRidersStage) {
    OnEveryPhone(
        UIScreens::BOARD_SCREEN,
        [](MeScreens& me, int width, int height) {
            const Ref<SceneObject> screen = me.ui.controller->GetScreenFromCache(UIScreens::BOARD_SCREEN);
            screen->Get<BoardScreen>()->ClickedHoverboardTheme(1);
            me.ui.scene.Run(1s);
            const Ref<CharacterModel> rider = UIModelController::Instance()->GetActiveCharacterModel(Screen::Boards);
            const std::vector<Ref<ParticleEmitter>> trails = rider->Owner().GetAll<ParticleEmitter>(Reach::Subtree);
            ASSERT_FALSE(trails.empty()) << "no star trail";
            const float foot =
                MeScreens::PrintedEdges(*screen->Node().Find("Frame/ThemePower/Title")->Owner().Get<Label>()).y;
            const float unit = MeScreens::Units(*screen->Node().Find("Frame"), 1);
            for (const Ref<ParticleEmitter>& trail : trails) {
                const ParticleSettings& settings = trail->Settings();
                ASSERT_FALSE(settings.worldSpace);
                ASSERT_EQ(settings.drag, 0);
                // In the emitter's own units, which its node scales: a birth at the sphere's top, straight up at
                // the greatest speed, lifted by the acceleration for the longest life, and half the largest star.
                const float life = settings.lifetime.most;
                const float rise = settings.radius + settings.startSpeed.most * life +
                                   settings.acceleration.y * life * life / 2 + settings.startSize.most / 2;
                const float scale = trail->Node().WorldScale().y;
                const float top = trail->Node().Position().y + rise * scale;
                EXPECT_LT(top, foot) << width << "x" << height << ": a star can rise " << (top - foot) / unit
                                     << " units into the title";
            }
        },
        BoardId::starboard);
}

// On a tall phone the rider stands over the looks and the button, across the screen's width under the power and the
// countdown, and so larger than it could beside them; rider and board keep over both through the idles and the
// boards' moves, with the looks beside the button and the power beside the countdown.
TEST(BoardScreen, OnATallPhoneTheRiderStandsOverTheLooksAndTheButton) {
    for (const BoardId board : {BoardId::surfboard, BoardId::jakBoard, BoardId::gliderboard, BoardId::bouncer}) {
        InFreshProcess([&] {
            const char* screen = UIScreens::BOARD_SCREEN;
            MeScreens me(1080, 2340);
            me.CentreOn(board);
            me.Show(screen);
            me.ui.controller->GetScreenFromCache(screen)->Get<BoardScreen>()->GainFocus();
            const Transform& anchor = *me.Frame(screen).Find("ButtonAnchor");
            const Rect button = MeScreens::ActionButtonOf(me.Frame(screen));
            const Rect themes = me.Edges(screen, "Frame/Themes");
            const Rect power = me.Edges(screen, "Frame/Power");
            const Rect timer = me.Edges(screen, "Frame/TimerSlot");
            const Rect name = me.Edges(screen, "Frame/Name");
            const Rect frame = me.Edges(screen, "Frame");
            const std::string where = EnumName(board);
            // The looks' last button ends left of the action button, and the power left of the countdown's slot.
            EXPECT_LT(themes.Max().x - MeScreens::Units(anchor, 48), button.x) << where;
            EXPECT_GT(themes.y, me.Edges(screen, "Frame/Strip").Max().y) << where;
            EXPECT_LT(power.Max().x, timer.x) << where;
            EXPECT_LT(power.Max().y, me.Edges(screen, "Frame/Limited").y) << where;
            // Rider and board together, through ten seconds of the hop, the idles and the board's move.
            const Transform& holder = *UIModelController::Instance()->CharacterAnchor->Node().Parent();
            Rect reach = Rect::Between(Vec2(1e9f), Vec2(-1e9f));
            for (int frames = 0; frames < 600; frames += 4) {
                for (const Ref<MeshRenderer>& part : holder.Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
                    if (part->Enabled()) {
                        reach.Include(Rect::Between(part->WorldBounds().Min(), part->WorldBounds().Max()));
                    }
                }
                me.ui.scene.Step(4);
            }
            EXPECT_GT(reach.y, std::max(themes.Max().y, button.Max().y))
                << where << ": the board's foot at " << reach.y << ", the button's top at " << button.Max().y;
            EXPECT_LT(reach.Max().y, std::min(power.y, name.y)) << where;
            EXPECT_GT(reach.x, frame.x) << where;
            EXPECT_LT(reach.Max().x, frame.Max().x) << where;
            // Larger than on the stage beside the button, 180 units wide against the rider's 13.7.
            if (board == BoardId::surfboard) {
                EXPECT_GT(UIModelController::Instance()->GetActiveCharacterModel(Screen::Boards)->Node().WorldScale().x,
                          MeScreens::Units(anchor, 180 / 13.7f) * 1.1f);
            }
        });
    }
}

// The strip rises by a phone's bottom cut-out, clear of the footer, with the boards in its well and what stands on it:
// the action button, clear of the strip's rim with or without cut-outs, and on the tall layout the looks beside it
// and the rider over both. On the squat layout the looks keep their height, and the button stays under them.
TEST(BoardScreen, TheButtonAndTheLooksRiseWithTheStripOverTheCutOuts) {
    const CutOutPhone phones[] = {
        NOTCHED_LONG_PHONE, NOTCHED_SMALL_PHONE, TABLET_WITH_HOME_BAR,
        {1080, 2340, {}},   {540, 960, {}},      {768, 1024, {}},
    };
    OnCutOutPhones(phones, [](const CutOutPhone& phone, const std::string& where) {
        const char* screen = UIScreens::BOARD_SCREEN;
        MeScreens me(phone.width, phone.height);
        ASSERT_EQ(SafeArea::IsRestricted(), phone.cutOuts.screenHeight > 0);
        me.CentreOn(BoardId::surfboard);
        me.Show(screen);
        Transform& frame = me.Frame(screen);
        const Rect strip = MeScreens::EdgesOf(frame, "Strip/Track");
        const Rect footer = MeScreens::EdgesOf(*frame.Parent(), "MeFooter/Buttons/Boards");
        EXPECT_GT(strip.y, footer.Max().y)
            << where << ": the strip's foot " << strip.y << ", the footer's top " << footer.Max().y;
        // The boards stand on the well's middle, as without cut-outs.
        EXPECT_NEAR(frame.Find("Strip/View/Models")->Position().y, strip.Centre().y, MeScreens::Units(frame, 3))
            << where;
        const Rect button = MeScreens::ActionButtonOf(frame);
        const Rect themes = MeScreens::EdgesOf(frame, "Themes");
        const float gap = MeScreens::Units(frame, 4);
        EXPECT_GT(button.y, strip.Max().y + gap)
            << where << ": the button's foot " << button.y << ", the strip's rim " << strip.Max().y;
        if (UIModelController::Instance()->StandsOnTallStage(Screen::Boards)) {
            EXPECT_GT(themes.y, strip.Max().y + gap)
                << where << ": the looks' foot " << themes.y << ", the strip's rim " << strip.Max().y;
            EXPECT_GT(me.ModelReach(Screen::Boards).y, std::max(themes.Max().y, button.Max().y)) << where;
        } else {
            EXPECT_LT(button.Max().y, themes.y - MeScreens::Units(frame, 2))
                << where << ": the button's top " << button.Max().y << ", the looks' foot " << themes.y;
        }
    });
}

// A phone's cut-outs may leave a tall phone the squat layout, whose looks keep their height while the button rises
// with the strip: the gift on a free board's button then keeps clear of the last look's padlock, the looks giving way
// upwards, though not into the line under the name, and holding still once placed.
TEST(BoardScreen, OverTheCutOutsTheButtonsGiftKeepsClearOfTheLooks) {
    const CutOutPhone phones[] = {
        NOTCHED_LONG_PHONE,
        NOTCHED_SMALL_PHONE,
        TABLET_WITH_HOME_BAR,
        {540, 960, {}},
    };
    OnCutOutPhones(phones, [](const CutOutPhone& phone, const std::string& where) {
        MeScreens me(phone.width, phone.height);
        me.CentreOn(BoardId::jakBoard);
        me.Show(UIScreens::BOARD_SCREEN);
        Transform& frame = me.Frame(UIScreens::BOARD_SCREEN);
        const Ref<Transform> sticker = frame.Find("ButtonAnchor")->Children()[0]->Find("Sticker");
        ASSERT_TRUE(sticker && sticker->Owner().IsActive()) << where << ": the free board's gift";
        ASSERT_FALSE(UIModelController::Instance()->StandsOnTallStage(Screen::Boards)) << where;
        const float looksAt = MeScreens::EdgesOf(frame, "Themes").y;
        // Through a few seconds, as the button and its gift settle.
        for (int second = 0; second < 3; ++second) {
            const Rect gift = MeScreens::EdgesOf(*sticker, "");
            const Rect lock = MeScreens::EdgesOf(frame, "Themes/2BoardThemeBtn/Lock");
            EXPECT_LT(gift.Max().y, lock.y)
                << where << ": the gift's top " << gift.Max().y << ", the padlock's foot " << lock.y;
            me.ui.scene.Run(1s);
        }
        EXPECT_FLOAT_EQ(MeScreens::EdgesOf(frame, "Themes").y, looksAt) << where << ": the looks held still";
        const Rect subtitle = MeScreens::PrintedEdges(*frame.Find("Limited")->Owner().Get<Label>());
        ASSERT_GT(subtitle.width, 0) << where;
        EXPECT_LT(MeScreens::EdgesOf(frame, "Themes/Marker").Max().y, subtitle.y) << where;
    });
}

// Only a move that reaches higher costs the rider size, on the same spot, and a board without one gives it back.
TEST(BoardScreen, APlainBoardGivesTheRiderBackItsSize) {
    InFreshProcess([] {
        MeScreens me(768, 1024);
        me.CentreOn(BoardId::surfboard);
        me.Show(UIScreens::BOARD_SCREEN);
        const auto rider = [] { return UIModelController::Instance()->GetActiveCharacterModel(Screen::Boards); };
        const float plain = rider()->Node().WorldScale().x;
        const Vec3 soles = rider()->Node().Position();
        const auto ride = [&](BoardId board) {
            UIModelController::Instance()->ShowHoverboardMenuModel(board, Screen::Boards, true, true,
                                                                   BoardAbility::None);
            me.ui.scene.Step(2);
            return rider()->Node().WorldScale().x / plain;
        };
        EXPECT_LT(ride(BoardId::bouncer), 0.9f);
        EXPECT_NEAR(rider()->Node().Position().x, soles.x, 1e-4f);
        EXPECT_NEAR(rider()->Node().Position().y, soles.y, 1e-4f);
        EXPECT_FLOAT_EQ(ride(BoardId::speedboard), 1);
        EXPECT_LT(ride(BoardId::gliderboard), 0.95f);
        EXPECT_FLOAT_EQ(ride(BoardId::surfboard), 1);
    });
}

// On a tall phone the rider's size goes with the board shown, however the strip came to it: walked to along the
// strip, a board with a power in the row under its name gets the rider that it has when the screen opens on it, under
// that row, and one with nothing there the larger rider again.
TEST(BoardScreen, OnATallPhoneTheRiderTakesTheSizeOfTheBoardWalkedTo) {
    InFreshProcess([] {
        MeScreens me(1080, 2340);
        me.CentreOn(BoardId::hotrod);
        me.Show(UIScreens::BOARD_SCREEN);
        const auto rider = [] {
            return UIModelController::Instance()->GetActiveCharacterModel(Screen::Boards)->Node().WorldScale().x;
        };
        const float opened = rider();
        Transform& grid = *me.Frame(UIScreens::BOARD_SCREEN).Find("Strip/View/Grid");
        const auto walkTo = [&](BoardId board) {
            for (Transform* cell : grid.Children()) {
                if (cell->Owner().Name().ends_with(EnumName(board))) {
                    grid.Owner().Get<CenterOnChild>()->CenterOnTransform(*cell, false);
                }
            }
            me.ui.scene.Run(2s);
            EXPECT_EQ(BoardScreenManager::Instance().currentlyShownBoardId, board);
            return rider();
        };
        EXPECT_GT(walkTo(BoardId::snowboard), opened * 1.1f);
        EXPECT_FLOAT_EQ(walkTo(BoardId::hotrod), opened);
    });
}

// On a tall phone the power, in its column left of the countdown, is written right of the paper's red margin line,
// not over it, and the first of the looks beside the button keeps clear of the screen's edge.
TEST(BoardScreen, OnATallPhoneThePowerStandsRightOfTheMarginLine) {
    InFreshProcess([] {
        const char* screen = UIScreens::BOARD_SCREEN;
        MeScreens me(1080, 2340);
        me.CentreOn(BoardId::teleboard);
        me.Show(screen);
        Transform& frame = me.Frame(screen);
        ASSERT_TRUE(UIModelController::Instance()->StandsOnTallStage(Screen::Boards));
        const Ref<SceneObject> paper = me.ui.controller->GetScreenFromCache(UIScreens::NOTEBOOK_BACKGROUND);
        ASSERT_TRUE(paper);
        const float margin = MeScreens::EdgesOf(paper->Node(), "Background/Margin").Max().x;
        const float clear = MeScreens::Units(frame, 4);
        EXPECT_GT(MeScreens::EdgesOf(frame, "Power/Heading/Icon").x, margin + clear);
        EXPECT_GT(MeScreens::PrintedEdges(*frame.Find("Power/Description")->Owner().Get<Label>()).x, margin + clear);
        EXPECT_GT(MeScreens::EdgesOf(frame, "Themes/Marker").x, MeScreens::EdgesOf(frame, "").x + 2 * clear);
    });
}

}  // namespace
}  // namespace zemlin
