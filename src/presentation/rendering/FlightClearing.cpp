#include "presentation/rendering/FlightClearing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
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

/// The value that gives the share of a dissolving train that is gone; and the one by which the patch of shadow under
/// it fades, which a shadow's own shader reads.
constexpr std::string_view DissolvedValue = "_Dissolved";
constexpr std::string_view ShadowFadeValue = "_Fade";

/// A renderer of a train that the clearing has hidden or is dissolving, and the switch of the train's stretch of track.
struct HiddenTrain {
    Ref<Renderer> renderer;
    Ref<TrackObject> inPlay;
    /// The whole train that the renderer draws part of.
    Ref<SceneObject> train;
    /// Whether the train has been switched off since, as its stretch of track left play behind the runner.
    bool leftPlay = false;
    /// Of the train, from 0 to 1; under 1 it is still drawn, dissolving, and these are what it drew with before.
    float gone = 1;
    std::vector<Ref<Material>> materials;
    ShaderValues parameters;
    float shadowFadeBefore = 0;
    /// How far ahead the runner met the train as it began to go.
    float aheadAtStart = 0;
    /// The train's speed towards her, as a share of hers.
    float oncomingSpeed = 0;
};

struct ClearingState {
    float dissolved = 0;  ///< Of what the stretch clears, from 0 to 1.
    /// Whether this clearing has looked for trains yet: those in the way at the start go at once, with the flash.
    bool looked = false;
    /// Where the runner was on the last look, and how far she went since: she is looked for before she moves on in
    /// a frame, so the frame drawn shows her about that much further on.
    std::optional<float> lastRunnerZ;
    float stride = 0;
    /// What the clearing has hidden of the trains, to be shown again when it ends or when the train comes back.
    std::vector<HiddenTrain> hiddenTrains;
    /// The trains that the runner passes through, hidden until she and the camera are past them.
    std::vector<HiddenTrain> passing;
    /// The dissolving copies of the trains' materials, made once each; the shader, found once.
    std::vector<std::pair<Ref<Material>, Ref<Material>>> dissolvingCopies;
    Ref<Shader> dissolving;
    bool lookedForShader = false;
    /// What each look through the scene finds, kept so that a look every frame doesn't ask for their room again.
    std::vector<Ref<Collider>> boxes;
    std::vector<Ref<Renderer>> renderers;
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

/// Where the runner meets the near end of a train's part. An oncoming train drives towards her at its speed times
/// hers, so she meets each end of it where the two have closed the gap between them: sooner, by that share.
float MeetingZ(float partZ, float runnerZ, float oncomingSpeed) {
    return (partZ + oncomingSpeed * runnerZ) / (1 + oncomingSpeed);
}

/// Whether the runner meets a train's part in that stretch.
bool MeetsWithin(const Bounds& bounds, FlightClearing::Stretch stretch, float runnerZ, float oncomingSpeed) {
    return MeetingZ(bounds.Max().z, runnerZ, oncomingSpeed) > stretch.fromZ &&
           MeetingZ(bounds.Min().z, runnerZ, oncomingSpeed) < stretch.toZ;
}

/// How far the runner goes before her front meets a train's part; at most 0 once she is beside it.
float AheadOfRunner(const Bounds& bounds, float runnerZ, float oncomingSpeed) {
    return MeetingZ(bounds.Min().z, runnerZ, oncomingSpeed) - runnerZ - FlightClearing::PassageHalfWidth;
}

/// The copy of a train's material that dissolves; what is not drawn as the trains' solid is left as it is.
Ref<Material> DissolvingCopy(const Ref<Material>& material) {
    if (!state->lookedForShader) {
        state->dissolving = Shader::Find("Dissolving");
        state->lookedForShader = true;
    }
    if (!material || !state->dissolving || !material->GetShader() ||
        material->GetShader()->Settings().name != "Solid") {
        return material;
    }
    for (const auto& [original, copy] : state->dissolvingCopies) {
        if (original == material) {
            return copy;
        }
    }
    const Ref<Material> copy = material->Copy();
    copy->SetShader(state->dissolving);
    state->dissolvingCopies.emplace_back(material, copy);
    return copy;
}

void StartDissolving(HiddenTrain& hidden) {
    Renderer& renderer = *hidden.renderer;
    hidden.gone = 0;
    hidden.materials = renderer.SharedMaterials();
    hidden.parameters = renderer.Parameters();
    const Vec4* fade = hidden.parameters.Find(ShadowFadeValue);
    const Ref<Material> first = renderer.SharedMaterial();
    hidden.shadowFadeBefore = fade ? fade->x : first ? first->GetNumber(ShadowFadeValue) : 0;
    std::vector<Ref<Material>> dissolving;
    for (const Ref<Material>& material : hidden.materials) {
        dissolving.push_back(DissolvingCopy(material));
    }
    renderer.SetSharedMaterials(std::move(dissolving));
}

/// Gives a dissolving train back what it drew with.
void StopDissolving(HiddenTrain& hidden) {
    if (hidden.gone < 1 && hidden.renderer) {
        hidden.renderer->SetSharedMaterials(std::move(hidden.materials));
        hidden.renderer->Parameters() = hidden.parameters;
    }
    hidden.gone = 1;
}

void Show(HiddenTrain& hidden) {
    StopDissolving(hidden);
    if (hidden.renderer) {
        hidden.renderer->SetEnabled(true);
    }
}

/// Takes each dissolving train a frame further: over the clearing's moment, or faster if she would reach it sooner,
/// so that it has gone by the time that she meets it.
void Dissolve(float runnerZ) {
    for (HiddenTrain& hidden : state->hiddenTrains) {
        if (hidden.gone >= 1 || !hidden.renderer) {
            continue;
        }
        const float ahead =
            AheadOfRunner(hidden.renderer->WorldBounds(), runnerZ, hidden.oncomingSpeed) - state->stride;
        const float byTime = hidden.gone + Time::Delta() / FlightClearing::DissolveSeconds;
        const float gone = std::max(byTime, 1 - ahead / hidden.aheadAtStart);
        if (gone >= 1) {
            StopDissolving(hidden);
            hidden.renderer->SetEnabled(false);
        } else {
            hidden.gone = gone;
            hidden.renderer->Parameters().SetNumber(DissolvedValue, gone);
            hidden.renderer->Parameters().SetNumber(ShadowFadeValue, 1 - (1 - hidden.shadowFadeBefore) * (1 - gone));
        }
    }
}

bool IsGoing(const Ref<Renderer>& renderer) {
    return std::ranges::any_of(state->hiddenTrains,
                               [&](const HiddenTrain& hidden) { return hidden.renderer == renderer; });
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
            Show(hidden);
            return true;
        }
        hidden.leftPlay = hidden.leftPlay || (hidden.inPlay && !hidden.inPlay->Active());
        return false;
    });
}

}  // namespace

void FlightClearing::HideTrainsInTheWay(std::initializer_list<Stretch> stretches, Vec3 runner) {
    state->stride = state->lastRunnerZ ? std::max(0.0f, runner.z - *state->lastRunnerZ) : 0;
    if (std::ranges::any_of(stretches, [](Stretch stretch) { return stretch.toZ > stretch.fromZ; })) {
        HideTrainsMet(stretches, runner);
    }
    state->looked = true;
    Dissolve(runner.z);
    state->lastRunnerZ = runner.z;
}

void FlightClearing::HideTrainsMet(std::initializer_list<Stretch> stretches, Vec3 runner) {
    std::vector<Ref<Collider>>& boxes = state->boxes;
    std::vector<Ref<Renderer>>& renderers = state->renderers;
    Scene::FindAllTagged(boxes, {"HitTrain", "HitMovingTrain"});
    for (const Ref<Collider>& box : boxes) {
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
        SceneObject& train = TrainOf(*box).Owner();
        train.GetAll(renderers, Reach::Subtree);
        const bool within = std::ranges::any_of(renderers, [&](const Ref<Renderer>& renderer) {
            return renderer->Enabled() && !IsGoing(renderer) && std::ranges::any_of(stretches, [&](Stretch stretch) {
                       return MeetsWithin(renderer->WorldBounds(), stretch, runner.z, oncomingSpeed);
                   });
        });
        if (!within) {
            continue;
        }
        // Only a switch that is on can tell when the train leaves play.
        Ref<TrackObject> inPlay = train.GetInParents<TrackObject>();
        inPlay = inPlay && inPlay->Active() ? inPlay : nullptr;
        // A train that comes into her way later, as she changes lanes, dissolves as the structures do; unless she is
        // already beside it.
        float ahead = std::numeric_limits<float>::infinity();
        for (const Ref<Renderer>& renderer : renderers) {
            ahead = std::min(ahead, AheadOfRunner(renderer->WorldBounds(), runner.z, oncomingSpeed));
        }
        const bool atOnce = !state->looked || ahead <= state->stride;
        for (const Ref<Renderer>& renderer : renderers) {
            if (!renderer->Enabled() || IsGoing(renderer)) {
                continue;
            }
            HiddenTrain& hidden =
                state->hiddenTrains.emplace_back(HiddenTrain{renderer, inPlay, Ref<SceneObject>(&train)});
            hidden.oncomingSpeed = oncomingSpeed;
            if (atOnce) {
                renderer->SetEnabled(false);
            } else {
                hidden.aheadAtStart = ahead;
                StartDissolving(hidden);
            }
        }
    }
    boxes.clear();
    renderers.clear();
}

void FlightClearing::Clear(float fromZ, float toZ) {
    state->dissolved = std::min(1.0f, state->dissolved + Time::Delta() / DissolveSeconds);
    ShowTrainsBackInPlay();
    // Start z, end z, half width, share dissolved: the order that the shaders read.
    ShaderValues::Globals().SetVector(Keyword, {fromZ, toZ, HalfWidth, state->dissolved});
}

std::vector<Ref<SceneObject>> FlightClearing::ShowTrainsAhead(const Bounds& runner, float meetWithin) {
    std::vector<Ref<SceneObject>> kept;
    if (!state.Exists()) {
        return kept;
    }
    const float runnerZ = runner.centre.z;
    for (const HiddenTrain& hidden : state->hiddenTrains) {
        if (!hidden.train || std::ranges::find(kept, hidden.train) != kept.end()) {
            continue;
        }
        const bool inHerWay = std::ranges::any_of(hidden.train->GetAll<Collider>(Reach::Subtree), [&](const auto& box) {
            const Bounds bounds = box->WorldBounds();
            if (box->IsTrigger() || std::abs(bounds.centre.x - runner.centre.x) >= PassageHalfWidth + TrainHalfWidth ||
                bounds.Max().z <= runner.Min().z) {
                return false;
            }
            const float ahead = AheadOfRunner(bounds, runnerZ, hidden.oncomingSpeed);
            // Over its roof, she comes down onto it.
            const bool overIt = ahead <= 0 && runner.Min().y >= bounds.Max().y;
            return ahead < meetWithin && !overIt;
        });
        if (inHerWay) {
            kept.push_back(hidden.train);
        }
    }
    std::erase_if(state->hiddenTrains, [&](HiddenTrain& hidden) {
        if (!hidden.renderer) {
            return true;
        }
        if (std::ranges::find(kept, hidden.train) != kept.end()) {
            state->passing.push_back(std::move(hidden));
            return true;
        }
        if (hidden.renderer->WorldBounds().Max().z > runnerZ) {
            Show(hidden);
            return true;
        }
        return false;
    });
    return kept;
}

void FlightClearing::ShowPassedTrain(const Ref<SceneObject>& train) {
    if (!state.Exists()) {
        return;
    }
    std::erase_if(state->passing, [&](HiddenTrain& hidden) {
        if (hidden.train != train && hidden.train && hidden.renderer) {
            return false;
        }
        Show(hidden);
        return true;
    });
}

void FlightClearing::End() {
    ShaderValues::Globals().SetVector(Keyword, {0, 0, 0, 0});
    if (!state.Exists()) {
        return;
    }
    state->dissolved = 0;
    state->looked = false;
    state->lastRunnerZ.reset();
    state->stride = 0;
    // A train that left play meanwhile went back to its pool as it was; it comes out again drawn.
    for (HiddenTrain& hidden : state->hiddenTrains) {
        Show(hidden);
    }
    state->hiddenTrains.clear();
}

}  // namespace zemlin
