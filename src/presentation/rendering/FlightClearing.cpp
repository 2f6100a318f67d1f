#include "presentation/rendering/FlightClearing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/UsingEngine.h"
#include "presentation/rendering/OnActivationMeshCombineLauncher.h"
#include "track/objects/TrackObject.h"
#include "track/objects/trains/MovingTrain.h"

namespace zemlin {

namespace {

/// A renderer of a train that the clearing has hidden, and the switch of the train's stretch of track.
struct HiddenTrain {
    Ref<Renderer> renderer;
    Ref<TrackObject> inPlay;
    /// Whether the train has been switched off since, as its stretch of track left play behind the runner.
    bool leftPlay = false;
};

struct ClearingState {
    float dissolved = 0;  ///< Of what the stretch clears, from 0 to 1.
    /// What the clearing has hidden of the trains, to be shown again when it ends or when the train comes back.
    std::vector<HiddenTrain> hiddenTrains;
};

constinit FirstUse<ClearingState> state;

/// The whole train that a car's box belongs to: a parked train's cars are drawn as one, an oncoming train's model
/// lies under its anchor's box.
Transform& TrainOf(const Collider& box) {
    if (box.Owner().HasTag("HitMovingTrain")) {
        return box.Node();
    }
    Transform& car = box.Node().Parent() ? *box.Node().Parent() : box.Node();
    const Ref<Transform> train = car.Parent();
    return train && train->Owner().Get<OnActivationMeshCombineLauncher>() ? *train : car;
}

/// Whether the runner meets a train's part in that stretch. An oncoming train drives towards her at its speed times
/// hers, so she meets each end of it where the two have closed the gap between them: sooner, by that share.
bool MeetsWithin(const Bounds& bounds, FlightClearing::Stretch stretch, float runnerZ, float oncomingSpeed) {
    const float nearZ = (bounds.Min().z + oncomingSpeed * runnerZ) / (1 + oncomingSpeed);
    const float farZ = (bounds.Max().z + oncomingSpeed * runnerZ) / (1 + oncomingSpeed);
    return farZ > stretch.fromZ && nearZ < stretch.toZ;
}

/// A long flight outlasts a train that it hid: the train passes behind, is switched off with its stretch of track,
/// goes back to its pool and may come out again ahead within the same flight. Such a train is shown again as it is
/// switched back on, or it would be an obstacle that no one sees; while it is off, its own parts decide what it draws.
void ShowTrainsBackInPlay() {
    std::erase_if(state->hiddenTrains, [](HiddenTrain& hidden) {
        if (!hidden.renderer) {
            return true;
        }
        const bool backInPlay =
            hidden.inPlay ? hidden.leftPlay && hidden.inPlay->Active() : !hidden.renderer->Owner().IsActive();
        if (backInPlay) {
            hidden.renderer->SetEnabled(true);
            return true;
        }
        hidden.leftPlay = hidden.leftPlay || (hidden.inPlay && !hidden.inPlay->Active());
        return false;
    });
}

}  // namespace

void FlightClearing::HideTrainsInTheWay(std::initializer_list<Stretch> stretches, Vec3 runner) {
    if (std::ranges::none_of(stretches, [](Stretch stretch) { return stretch.toZ > stretch.fromZ; })) {
        return;
    }
    for (const Ref<Collider>& box : Scene::FindAll<Collider>()) {
        if (!box->Owner().HasTag("HitTrain") && !box->Owner().HasTag("HitMovingTrain")) {
            continue;
        }
        // Judged by the lane of the box that the runner meets: what a car draws, its shadow, reaches wider.
        if (std::abs(box->Node().Position().x - runner.x) >= PassageHalfWidth + TrainHalfWidth) {
            continue;
        }
        // The landing's clearing sinks what stands at the landing under the ground, out of everyone's way.
        if (box->WorldBounds().Max().y < SunkUnder) {
            continue;
        }
        const Ref<MovingTrain> oncoming = box->Owner().Get<MovingTrain>();
        const float oncomingSpeed = oncoming && oncoming->Active() && !oncoming->AutoPilot() ? oncoming->Speed() : 0;
        const SceneObject& train = TrainOf(*box).Owner();
        const std::vector<Ref<Renderer>> renderers = train.GetAll<Renderer>(Reach::Subtree);
        const bool within = std::ranges::any_of(renderers, [&](const Ref<Renderer>& renderer) {
            return renderer->Enabled() && std::ranges::any_of(stretches, [&](Stretch stretch) {
                       return MeetsWithin(renderer->WorldBounds(), stretch, runner.z, oncomingSpeed);
                   });
        });
        if (!within) {
            continue;
        }
        // Only a switch that is on can tell when the train leaves play.
        Ref<TrackObject> inPlay = train.GetInParents<TrackObject>();
        inPlay = inPlay && inPlay->Active() ? inPlay : nullptr;
        for (const Ref<Renderer>& renderer : renderers) {
            if (renderer->Enabled()) {
                renderer->SetEnabled(false);
                state->hiddenTrains.push_back({renderer, inPlay});
            }
        }
    }
}

void FlightClearing::Clear(float fromZ, float toZ) {
    state->dissolved = std::min(1.0f, state->dissolved + Time::Delta() / DissolveSeconds);
    ShowTrainsBackInPlay();
    // Start z, end z, half width, share dissolved: the order that the shaders read.
    ShaderValues::Globals().SetVector(Keyword, {fromZ, toZ, HalfWidth, state->dissolved});
}

void FlightClearing::ShowTrainsAhead(float z) {
    if (!state.Exists()) {
        return;
    }
    std::erase_if(state->hiddenTrains, [z](const HiddenTrain& hidden) {
        if (hidden.renderer && hidden.renderer->WorldBounds().Max().z > z) {
            hidden.renderer->SetEnabled(true);
            return true;
        }
        return !hidden.renderer;
    });
}

void FlightClearing::End() {
    ShaderValues::Globals().SetVector(Keyword, {0, 0, 0, 0});
    if (!state.Exists()) {
        return;
    }
    state->dissolved = 0;
    // A train that left play meanwhile went back to its pool as it was; it comes out again drawn.
    for (const HiddenTrain& hidden : state->hiddenTrains) {
        if (hidden.renderer) {
            hidden.renderer->SetEnabled(true);
        }
    }
    state->hiddenTrains.clear();
}

}  // namespace zemlin
