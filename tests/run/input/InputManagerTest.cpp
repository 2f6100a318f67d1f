/*
 * Feeds touches and keys into the engine's input and checks what the InputManager makes of them.
 * Touch, Tap and Strike play out a gesture over several frames, because the manager sees input
 * only as frames pass. Results arrive by two ways: touches raise OnInputEvent, which Events
 * collects as letters, while the run's keys go straight to the current in-game state, which
 * RecordingState collects in the same letters. Whether a movement counts as a swipe depends on the
 * camera it is measured with, so most tests add one first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/scene/HierarchyUtility.h"
#include "run/game/Game.h"
#include "run/input/InputManager.h"
#include "run/states/GameStateMachine.h"
#include "run/states/InGameState.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const Vec2 CENTRE = Display::Size() / 2.0f;

/// At 60 degrees and 960 pixels high, 0.1 units 2 units ahead are 41.6 pixels.
void AddGameCamera() {
    // Half the view's height 2 units ahead is 2 × tan 30° = 1.155 units, shown on 480 pixels,
    // which makes 415.7 pixels to the unit.
    Scene::Create("Main Camera").Add<Camera>();
}

/// Half of 10 units high over 960 pixels: 0.1 units are 9.6 pixels.
void AddMenuCamera() {
    const Ref<Camera> camera = Scene::Create("1normal 2D Camera").Add<Camera>();
    camera->SetOrthographic(true);
}

/// The input types that the manager raises, as letters: Up, Down, Left, Right, Tap, 2 for a double tap, Enter, Stay
/// and eXit.
class Events {
public:
    explicit Events(InputManager& input) {
        // The handler takes its own share of the string and not a pointer to this object, so a
        // raise after Events is gone still has somewhere to write.
        input.OnInputEvent.Add(Unowned([seen = _seen](InputManager&, const InputEventArgs& args) {
            *seen += "?UDLRT2ESX"[static_cast<int>(args.InputType())];
        }));
    }

    // Empties the record, so each check sees only what was raised since the one before.
    std::string Take() { return std::exchange(*_seen, {}); }

private:
    Shared<std::string> _seen = MakeShared<std::string>();
};

/// A finger put down, at each point for a frame (resting where it stays), and lifted where it last was.
void Touch(TestScene& scene, Vec2 from, std::initializer_list<Vec2> points) {
    InputFeed::Press(from);
    scene.Step();
    Vec2 at = from;
    for (const Vec2& to : points) {
        if (to != at) {
            InputFeed::Move(at = to);
        }
        scene.Step();
    }
    InputFeed::Lift(at);
    scene.Step();
}

void Tap(TestScene& scene) {
    Touch(scene, CENTRE, {});
}

// The key is down for one frame and up for the next, so striking it again counts as a new press.
void Strike(TestScene& scene, KeyboardKey key) {
    InputFeed::PressKey(key);
    scene.Step();
    InputFeed::LiftKey(key);
    scene.Step();
}

TEST(InputManager, ASwipeGoesTheWayOfItsLargestComponentAndADiagonalUpOrDown) {
    TestScene scene;
    AddGameCamera();
    Events events(*InputManager::Instance());
    const struct {
        Vec2 moved;
        const char* raised;
    } cases[] = {
        {{0, 100}, "U"},  {{0, -100}, "D"},  {{-100, 0}, "L"}, {{100, 0}, "R"},   {{60, 100}, "U"},
        {{100, 60}, "R"}, {{-100, 99}, "L"}, {{80, 80}, "U"},  {{-80, -80}, "D"}, {{-80, 80}, "U"},
    };
    // The row (-100, 99) is one pixel short of a diagonal and still goes left; at (-80, 80) the
    // components are equal and the vertical one wins.
    for (const auto& [moved, raised] : cases) {
        Touch(scene, CENTRE, {CENTRE + moved});
        EXPECT_EQ(events.Take(), raised) << moved.x << ", " << moved.y;
    }
}

// With the game camera a swipe needs 41.6 pixels, with the menu camera 9.6. In the row with both,
// 20 pixels are a tap, so the game camera is the one that counts. Without a camera even 400 pixels
// have no measure and remain a tap.
TEST(InputManager, AMoveTooShortOrWithNoCameraToMeasureItIsATap) {
    const struct {
        bool gameCamera;
        bool menuCamera;
        float moved;  ///< Pixels to the right.
        const char* raised;
    } cases[] = {
        {true, false, 40, "T"}, {true, false, 44, "R"}, {true, true, 20, "T"},
        {false, true, 20, "R"}, {false, true, 9, "T"},  {false, false, 400, "T"},
    };
    for (const auto& [gameCamera, menuCamera, moved, raised] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            if (gameCamera) {
                AddGameCamera();
            }
            if (menuCamera) {
                AddMenuCamera();
            }
            Events events(*InputManager::Instance());
            // The way is covered in two halves. In the 44 pixel row each half is only 22, too
            // short alone, so the distance must be taken from where the finger went down.
            Touch(scene, CENTRE, {CENTRE + Vec2(moved / 2, 0), CENTRE + Vec2(moved, 0)});
            EXPECT_EQ(events.Take(), raised) << gameCamera << menuCamera << " " << moved;
        });
    }
}

TEST(InputManager, TwoTapsWithinThreeTenthsOfASecondAreADoubleTap) {
    TestScene scene;
    AddGameCamera();
    InputManager& input = *InputManager::Instance();
    Events events(input);

    Tap(scene);
    EXPECT_EQ(events.Take(), "T") << "the first tap after the start is never a double tap";
    // The next tap adds a frame for its press and one for its lift: 13 + 2 = 15 frames, or 0.25 s
    // at 60 a second. The 19 further down make 21 frames, or 0.35 s, just over the limit.
    scene.Step(13);  // 0.25 s between the lifts.
    Tap(scene);
    scene.Step(13);
    Tap(scene);
    EXPECT_EQ(events.Take(), "22") << "a tap soon after a double tap is another";
    scene.Step(19);  // 0.35 s.
    Tap(scene);
    EXPECT_EQ(events.Take(), "T");

    input.WasButtonClicked = true;
    // A full second rules out a double tap with the tap before, and shows that the flag waits for
    // the next tap however late it comes.
    scene.Step(60);
    Tap(scene);
    EXPECT_EQ(events.Take(), "") << "the button has taken it";
    EXPECT_FALSE(input.WasButtonClicked);
    Tap(scene);
    EXPECT_EQ(events.Take(), "2") << "it still counts as the first of two";
}

TEST(InputManager, TheContinuousModeSwipesAgainWhileTheFingerStaysDown) {
    const struct {
        bool continuous;
        const char* raised;
    } cases[] = {{false, "U"}, {true, "UURL"}};
    for (const auto& [continuous, raised] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            AddGameCamera();
            InputManager& input = *InputManager::Instance();
            input.useNewTouchMode = continuous;
            Events events(input);
            const Vec2 up(0, 100);
            const Vec2 right(100, 0);
            // Each move rests a frame, where the next swipe starts. The second swipe to the right repeats the first
            // and is dropped; and a touch that swiped never ends as a tap.
            const Vec2 top = CENTRE + up + up;
            // The path is up, up, right, right and back left by the same 200 pixels, with a rest
            // after each move. In the continuous mode that gives U, U, R, nothing for the repeat,
            // and L; otherwise the first U uses up the touch.
            Touch(scene, CENTRE,
                  {CENTRE + up, CENTRE + up, top, top, top + right, top + right, top + right + right,
                   top + right + right, top, top});
            EXPECT_EQ(events.Take(), raised) << continuous;
        });
    }
}

TEST(InputManager, InTheContinuousModeATouchAfterASwipingOneCanStillTap) {
    TestScene scene;
    AddGameCamera();
    InputManager& input = *InputManager::Instance();
    input.useNewTouchMode = true;
    Events events(input);
    // The frame after a swipe starts the next one where the finger is then, so a second move at once is lost.
    Touch(scene, CENTRE, {CENTRE + Vec2(0, 100), CENTRE + Vec2(0, 200)});
    // Only 7 frames lie between the two lifts, about 0.12 s. If the swiping touch had counted as a
    // tap, this one would come out as a double tap.
    scene.Step(5);
    Tap(scene);
    EXPECT_EQ(events.Take(), "UT") << "after a touch that swiped, a tap is only a tap";
}

/// An id that the run's own states leave free.
constexpr int RECORDING_STATE_ID = 42;

/// Records what reaches the in-game state, as the input letters.
class RecordingState : public InGameState {
public:
    RecordingState() : InGameState(RECORDING_STATE_ID) {}

    // Here Up has the value 0, unlike in the input types, so this string has no placeholder in
    // front.
    void HandleSwipe(SwipeDir swipeDir) override { seen += "UDLR"[static_cast<int>(swipeDir)]; }
    void HandleDoubleTap() override { seen += '2'; }

    std::string seen;
};

TEST(InputManager, TheArrowKeysAndHReachTheRunUnlessItIsPaused) {
    TestScene scene;
    AddGameCamera();
    const Shared<RecordingState> state = MakeShared<RecordingState>();
    // The state has to be known to the machine before it can be entered by its id.
    GameStateMachine::Instance().AddState(state);
    GameStateMachine::Instance().EnterInitialState(state->Id());
    Game& game = *scene.Add<Game>();
    game.IsInGame.SetValue(true);
    Events events(*InputManager::Instance());

    // The key A has no meaning in a run and must leave no letter in either record.
    const KeyboardKey keys[] = {KeyboardKey::Up,    KeyboardKey::Down, KeyboardKey::Left,
                                KeyboardKey::Right, KeyboardKey::H,    KeyboardKey::A};
    for (const KeyboardKey key : keys) {
        Strike(scene, key);
    }
    // The exchange also clears the record, so whatever is found after the pause began was let
    // through by it.
    EXPECT_EQ(std::exchange(state->seen, {}), "UDLR2");
    EXPECT_EQ(events.Take(), "") << "keys raise no input events";

    game.TriggerPause(true);
    for (const KeyboardKey key : keys) {
        Strike(scene, key);
    }
    EXPECT_EQ(state->seen, "") << "a paused run spends no board";
    Touch(scene, CENTRE, {CENTRE + Vec2(-100, 0)});
    // A paused run still raises the swipe event; it is up to the listeners to ignore it. Once
    // IsInGame is false, the same swipe raises nothing at all.
    EXPECT_EQ(events.Take(), "L") << "during a run the controller drops it";

    game.IsInGame.SetValue(false);
    Touch(scene, CENTRE, {CENTRE + Vec2(-100, 0)});
    EXPECT_EQ(events.Take(), "") << "paused outside a run, nothing is measured";

    game.TriggerPause(false);
    // The test has lifted the pause but not set IsInGame back to true, so the pause is what
    // decides whether the keys get through.
    Strike(scene, KeyboardKey::H);
    EXPECT_EQ(state->seen, "2");
}

TEST(InputManager, AKeyGoesDownStaysAndComesUp) {
    TestScene scene;
    InputManager& input = *InputManager::Instance();
    Events events(input);
    // The key is processed once after each frame. Three frames held give one E and two S; the
    // frame after the lift gives X, and the last one nothing.
    const auto process = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step();
            input.ProcessKeyCode(KeyboardKey::Space);
        }
    };
    InputFeed::PressKey(KeyboardKey::Space);
    process(3);
    InputFeed::LiftKey(KeyboardKey::Space);
    process(2);
    EXPECT_EQ(events.Take(), "ESSX");
    // The latest event stays readable after a frame that raised none.
    EXPECT_EQ(input.CurrentInputEventArgs().KeyCode(), KeyboardKey::Space);
}

TEST(InputManager, LivesWithTheManagersAndTellsItsEventsApart) {
    TestScene scene;
    InputManager& input = *InputManager::Instance();
    const Ref<SceneObject> managers =
        HierarchyUtility::GetSceneObjectByHierarchyPathType(HierarchyPathType::DynamicManagers);
    EXPECT_EQ(input.Node().Parent().Get(), &managers->Node());

    // These 30 frames must not count. The time stamp starts with the level, so the 12 frames after
    // it give 12 / 60 = 0.2 s, where counting from the start would give 0.7.
    scene.Step(30);
    Scene::Open("Level", {});
    scene.Step(12);
    const InputEventArgs tap(InputType::FingerTap);
    EXPECT_NEAR(tap.TimeStamp(), 0.2f, 1e-4f) << "seconds since the level loaded";
    EXPECT_EQ(tap.ToString(),
              Format("[InputEventArgs: InputType=FingerTap, TimeStamp={0}, KeyCode=None]", tap.TimeStamp()));
    EXPECT_EQ((Swipe{.start = {1, 2, 0}, .end = {3, 4, 0}}).ToString(),
              "[Swipe (start:(1.0, 2.0, 0.0), end:(3.0, 4.0, 0.0)]");

    // The reference was taken before the level was opened, so the manager has to survive the
    // change of scene. No input was fed in, so its latest event is still of type None.
    EXPECT_EQ(input.CurrentInputEventArgs().InputType(), InputType::None);
    try {
        input.ConvertSwipeToInputEventAndRaise({}, SwipeDir::None, Finger{});
        // Reached only if the call did not throw. None is the one direction without an input type
        // to turn into, and the message has to name it.
        ADD_FAILURE() << "no event for a swipe that went nowhere";
    } catch (const SwitchDefaultException& error) {
        EXPECT_STREQ(error.what(), "SwitchDefaultException: Add case for 'None'.");
    }
}

}  // namespace
}  // namespace zemlin
