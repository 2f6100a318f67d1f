/*
 * A trigger that acts when the runner leaves it: it shows an arrow, a click animation or a
 * message, and if so configured also allows the hoverboard or ends the tutorial.
 * `WhenTriggerExited` filters the contact, `RunEvent` carries out the steps in order, and
 * `ShowArrow` runs on as a routine over the following frames. The game and the hoverboard are
 * fetched at creation, the runner later from `EachFrame`, once the game exists. The arrow is a
 * node found through the main camera and kept in `_mesh`.
 */
#include "meta/missions/tutorial/TutorialEvent.h"

#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/motion/pTween.h"
#include "meta/missions/OnboardingTracking.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/menus/boards/HoverboardClickAnimationManager.h"

namespace zemlin {

ENGINE_REGISTER(TutorialEvent);

namespace {

/// In front of the camera, in its space.
constexpr Vec3 ARROW_POSITION{0, 0, 20};
/// Half the arrow's slide along its own up direction.
constexpr float ARROW_SLIDE = 5;
constexpr Vec2 ARROW_TEXTURE_SCROLL{0, -0.035f};
/// Where the arrow waits out a sweep that outlasts the run.
constexpr Vec3 ARROW_OUT_OF_VIEW{2000, 2000, 0};
constexpr Vec3 ARROW_FORWARD_AXIS{0, 0, 1};
constexpr Vec3 ARROW_HALF_TURN{0, 180, 0};

}  // namespace

void TutorialEvent::Describe(TypeBuilder<TutorialEvent>& type) {
    type.Base<Component>()
        .Field("_tutorialAction", &TutorialEvent::_tutorialAction)
        .Field("tutorialText", &TutorialEvent::tutorialText)
        .Field("direction", &TutorialEvent::direction)
        .Field("time", &TutorialEvent::time)
        .Field("endTutorial", &TutorialEvent::endTutorial)
        .Field("allowHoverboard", &TutorialEvent::allowHoverboard);
}

void TutorialEvent::WhenCreated() {
    game = Game::Instance();
    hoverboard = Hoverboard::Instance();
}

void TutorialEvent::EachFrame() {
    // Keeps trying until a game is found; then the runner is stored once and later frames return
    // here.
    if (_initialized || !Game::IsInstantiated()) {
        return;
    }
    if (const Ref<Game> controller = Game::Instance()) {
        character = controller->Character();
        _initialized = true;
    }
}

void TutorialEvent::WhenDisabled() {
    // `_mesh` is filled only by `mesh()`, so an event that has shown no arrow has nothing to hide.
    // Otherwise this covers a sweep that has not reached its own last line.
    if (_mesh) {
        _mesh->Owner().SetActive(false);
    }
}

void TutorialEvent::WhenTriggerExited(Collider& other) {
    // While `StopColliding` holds, the event is dropped, not postponed.
    if (character && character->StopColliding) {
        return;
    }
    if (other.Owner().Name() != RUNNER_OBJECT_NAME) {
        return;
    }
    RunEvent();
}

void TutorialEvent::RunEvent() {
    ExecuteTutorialAction();
    if (allowHoverboard && hoverboard) {
        hoverboard->SetIsAllowed(true);
    }
    if (endTutorial) {
        EndTutorial();
    }
}

void TutorialEvent::EndTutorial() {
    Flurry::LogEvent("Tutorial exit");
    if (game) {
        game->IsRunningOnTutorialTrack = false;  // The rest of the run is an ordinary one.
    }
    OnboardingSave::SetIsTutorialCompleted(true);
    // Both flows are switched on here, but each begins to gather when its own screen next shows.
    OnboardingTracking::EnableOnboardingTracking(OnboardingTracking::ScreenType::Gameover);
    OnboardingTracking::EnableOnboardingTracking(OnboardingTracking::ScreenType::FrontScreen);
}

void TutorialEvent::ExecuteTutorialAction() {
    switch (_tutorialAction) {
        case TutorialAction::ShowArrow:
            StartRoutine(ShowArrow());
            return;
        case TutorialAction::ShowHoverboardClickAnimation:
            HoverboardClickAnimationManager::CheckIfShouldShowClickAnimation();
            return;
        case TutorialAction::ShowText:
            Navigation::QueueMessage(GetStringForTutorial());
            return;
    }
    // The cases above all return, so this is reached only by a value outside the three.
    QuexDebug::LogError("Couldn't execute tutorial action : " + EnumName(_tutorialAction));
}

std::string TutorialEvent::GetStringForTutorial() const {
    switch (tutorialText) {
        case TutorialText::FreshMoves:
            return Strings::Get("TUTORIAL_FRESH_MOVES");
        case TutorialText::YouRock:
            return Strings::Get("TUTORIAL_YOU_ROCK");
        case TutorialText::None:
            break;
    }
    return {};
}

Ref<Transform> TutorialEvent::mesh() {
    // A failed search is not remembered: with no main camera or no such node the result is null,
    // and the next call looks again.
    if (!_mesh) {
        if (const Ref<Camera> camera = Camera::Main()) {
            _mesh = camera->Node().Find(ARROW_NAME);
        }
    }
    return _mesh;
}

Routine TutorialEvent::ShowArrow() {
    const Ref<Transform> arrow = mesh();
    if (!arrow) {
        co_return;
    }
    // The half turn applies first, then the turn by `direction` about the z axis. The sweep reads
    // `Up` from this rotation, so it has to be set before.
    arrow->SetRotation(AroundAxis(direction, ARROW_FORWARD_AXIS) * FromEuler(ARROW_HALF_TURN));
    arrow->Owner().SetActive(true);
    const Ref<Renderer> renderer = arrow->Owner().Get<Renderer>();
    co_await pTween::To(
        time,
        {this, [this, arrow, renderer](float t) {
             const float c = std::clamp(t, 0.0f, 1.0f);
             const Vec3 up = arrow->Up();
             // With up at (0, 1, 0) the arrow moves from (0, -5, 20) through (0, 0, 20) at c = 0.5
             // to (0, 5, 20).
             arrow->SetLocalPosition(Lerp(ARROW_POSITION - ARROW_SLIDE * up, ARROW_POSITION + ARROW_SLIDE * up, c));
             if (renderer) {
                 renderer->OwnMaterial()->SetTextureOffset(Lerp(Vec2(0, 0), ARROW_TEXTURE_SCROLL, c));
                 // The sweep stands still while the run is paused, in the middle of the view, where the pause screen
                 // and the count back into the run show: it waits unseen until the run goes on.
                 renderer->SetEnabled(!(game && game->IsPaused()));
             }
             // Comes after the sweep's own placing, so that it wins in each frame once the run is
             // over; a missing game counts as over too.
             if (!(game && game->IsInGame.Value())) {
                 arrow->SetLocalPosition(ARROW_OUT_OF_VIEW);
             }
         }});
    arrow->Owner().SetActive(false);
}

}  // namespace zemlin
