#include <algorithm>
#include <cmath>
#include <limits>

#include "drive/Vocabulary.h"
#include "engine/physics/CapsuleController.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "presentation/character/CharacterModel.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "ui/social/challengers/FriendGhostHelper.h"

namespace zemlin::drive {
namespace {

/// Where the runner is, along the whole track; `none` before the game scene has one.
template <float Vec3::* Axis>
Reading Position() {
    const Ref<Character> runner = Character::Instance();
    return runner ? Reading(runner->GamePosition().*Axis) : Reading("none");
}

const Teach LANE(Probe{"lane", [] {
                           const Ref<Character> runner = Character::Instance();
                           return runner ? Reading(runner->TrackIndexCurrent()) : Reading("none");
                       }});
const Teach X(Probe{"x", &Position<&Vec3::x>});
const Teach Y(Probe{"y", &Position<&Vec3::y>});
const Teach Z(Probe{"z", &Position<&Vec3::z>});
/// Units from the bottom of the runner's collider to its top: lower while it rolls or rides a lowrider.
const Teach HEIGHT(Probe{"height", [] {
                             const Ref<CapsuleController> controller = Game::Charactercontroller();
                             return controller ? Reading(controller->Height()) : Reading("none");
                         }});

/// The height at which the run's camera stands as drawn, blend and shake included; `none` before the game scene has
/// one.
const Teach CAMERA_Y(Probe{"camera-y", [] {
                               const Ref<CharacterCamera> camera = CharacterCamera::Instance();
                               return camera ? Reading(camera->Node().Position().y) : Reading("none");
                           }});

/// A box on the screen in pixels, y up.
struct PixelBox {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 pixel) {
        min = glm::min(min, Vec2(pixel));
        max = glm::max(max, Vec2(pixel));
    }
    bool SharesColumnsWith(const PixelBox& other) const { return min.x < other.max.x && other.min.x < max.x; }
};

/// Where the runner's head is drawn: as wide as the box around her posed head, and as high as the middle of the top
/// of her whole drawing, which holds her cap or hair. A box's corners would stand higher than anything drawn.
std::optional<PixelBox> HeadOnScreen() {
    const Ref<Character> runner = Character::Instance();
    const Ref<CharacterModel> model = runner ? runner->CharacterModel() : Ref<CharacterModel>();
    const Ref<SkinRenderer> head = model ? model->HeadModel() : Ref<SkinRenderer>();
    const Ref<Camera> camera = head ? Camera::ForLayer(head->Owner().Layer()) : Ref<Camera>();
    if (!camera || !head->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    PixelBox box;
    const Bounds bounds = head->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        box.Include(camera->WorldToScreen(bounds.centre + sign * bounds.extents));
    }
    box.max.y = std::numeric_limits<float>::lowest();
    for (const Ref<SkinRenderer>& part : {model->Model(), model->HeadModel(), model->OutfitModel()}) {
        if (part && part->IsActiveAndEnabled()) {
            const Bounds whole = part->WorldBounds();
            box.max.y = std::max(box.max.y, camera->WorldToScreen(whole.centre + Vec3(0, whole.extents.y, 0)).y);
        }
    }
    return box;
}

/// Where the panel of the next score to beat is drawn while it stands still on the screen.
std::optional<PixelBox> ChallengerOnScreen() {
    const std::vector<Ref<FriendGhostHelper>> helpers = Scene::FindAll<FriendGhostHelper>();
    const auto shown = std::ranges::find_if(helpers, [](const Ref<FriendGhostHelper>& helper) {
        return helper->IsActiveAndEnabled() &&
               helper->currentAnimationState() == FriendGhostHelper::AnimatingState::OnScreen;
    });
    if (shown == helpers.end()) {
        return std::nullopt;
    }
    const FriendGhostHelper& helper = **shown;
    const Ref<Camera> camera = Camera::ForLayer(helper.Owner().Layer());
    if (!camera) {
        return std::nullopt;
    }
    PixelBox box;
    for (const Ref<Sprite>& part : {helper.background, helper.frame}) {
        for (const Vec3& corner : part->WorldCorners()) {
            box.Include(camera->WorldToScreen(corner));
        }
    }
    return box;
}

/// Pixels by which the runner's head rises into the panel of the next score to beat, to a tenth; 0 while she stays
/// under it or beside it, none while the panel is not standing on the screen or no head is drawn.
Reading RunnerInChallenger() {
    const std::optional<PixelBox> panel = ChallengerOnScreen();
    const std::optional<PixelBox> head = HeadOnScreen();
    if (!panel || !head) {
        return Reading("none");
    }
    if (!head->SharesColumnsWith(*panel)) {
        return Reading(0.0);
    }
    return Reading(std::round(std::max(0.0f, head->max.y - panel->min.y) * 10) / 10);
}

const Teach RUNNER_IN_CHALLENGER(Probe{"runner-in-challenger", &RunnerInChallenger});

}  // namespace
}  // namespace zemlin::drive
