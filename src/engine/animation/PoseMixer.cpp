/*
 * Mixes what several playing clips say about the same node or field into one value and writes it
 * once per sample. Sample sorts the showing states by layer, Link maps their tracks to shared
 * channels by index, the two Add passes gather weighted values in each channel's Blend, and
 * WriteChannels finishes and applies them. The sample number ties these steps together: a channel
 * takes part in a sample only if its blend carries the current number. Layers must arrive from the
 * highest down, because a Blend closes a layer as soon as another one appears.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>

#include "engine/runtime/ScopeExit.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// Less than this is what rounding leaves of a cross-fade's weights.
constexpr float NEGLIGIBLE_WEIGHT = 1e-4f;

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// A quaternion and its negation are the same rotation, but only the nearer of the two blends the short way.
Vec4 Aligned(Vec4 value, Vec4 with, bool isRotation) {
    // With nothing summed yet the dot product is 0, so the first rotation is kept as it is.
    return isRotation && glm::dot(value, with) < 0 ? -value : value;
}

Vec4 Evaluate(const NodeTrack& track, float time) {
    const Vec3 value(track.x.Evaluate(time), track.y.Evaluate(time), track.z.Evaluate(time));
    // Rotation curves hold Euler angles, which are turned into a quaternion before any blending.
    return track.aspect == NodeAspect::Rotation ? Pack(FromEuler(value)) : Vec4(value, 0);
}

Ref<Transform> FindNode(Transform& root, const std::string& path) {
    return path.empty() ? Ref<Transform>(root) : root.Find(path);
}

Object* FindTarget(SceneObject& object, const std::string& typeName) {
    if (typeName.empty()) {
        return &object;
    }
    const Type* type = Type::Find(typeName);
    const auto& components = object.Components();
    const auto found =
        std::ranges::find_if(components, [&](Component* one) { return type && Type::Of(*one).IsA(*type); });
    return found == components.end() ? nullptr : *found;
}

/// The index of the first channel that fits, after adding one if none does.
template <class Channel, class Fits, class Make>
int FindOrAdd(std::vector<Channel>& channels, const Fits& fits, const Make& make) {
    // Taken before the push, so it is also the index of a channel that is added. Channels are
    // never removed, so indices stay good where references would not.
    const auto index = std::ranges::find_if(channels, fits) - channels.begin();
    if (index == std::ssize(channels)) {
        channels.push_back(make());
    }
    return static_cast<int>(index);
}

}  // namespace

// For example, layer 1 gives 8 at weight 0.25 and layer 0 gives 4 at weight 1. Closing layer 1
// leaves a sum of 2 and 0.75 of the weight, so layer 0 adds 3 and the result is 5.
void PoseMixer::Blend::Add(Vec4 value, float weight, int valueLayer, bool isRotation) {
    if (valueLayer != layer) {
        CloseLayer();
        layer = valueLayer;
    }
    // The first value of a layer has no layer sum to be near to, so it is aligned with the layers
    // above.
    layerSum += Aligned(value, layerWeight > 0 ? layerSum : sum, isRotation) * weight;
    layerWeight += weight;
}

void PoseMixer::Blend::CloseLayer() {
    // Weights that add up to more than 1 are scaled down, so two states at 1 count half each.
    // Below 1 they stand, and the rest is left for lower layers.
    sum += layerSum * (weightLeft / std::max(layerWeight, 1.0f));
    weightLeft *= std::max(1 - layerWeight, 0.0f);
    layerSum = {};
    layerWeight = 0;
}

Vec4 PoseMixer::Blend::Finish(bool isRotation) {
    CloseLayer();
    if (weightLeft > NEGLIGIBLE_WEIGHT) {
        // The old value stays untouched during a partial fade. From 4 towards 8, weight 0.25 gives
        // 5 and weight 0.5 then gives 6, both measured from 4 and not from the last output.
        return sum + Aligned(before, sum, isRotation) * weightLeft;
    }
    // Fully covered, so this becomes the value that a later fade-out starts from. The division
    // makes up for the sliver of weight that rounding lost.
    before = sum / (1 - weightLeft);
    return before;
}

Vec4 PoseMixer::NodeChannel::Read() const {
    if (aspect == NodeAspect::Rotation) {
        return Pack(node->LocalRotation());
    }
    return Vec4(aspect == NodeAspect::Position ? node->LocalPosition() : node->LocalScale(), 0);
}

void PoseMixer::NodeChannel::Write(Vec4 value) const {
    switch (aspect) {
        case NodeAspect::Position:
            return node->SetLocalPosition(Vec3(value));
        case NodeAspect::Rotation:
            // A weighted sum of quaternions is not of unit length. The constructor takes w first,
            // while the packed vector has it last.
            return node->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case NodeAspect::Scale:
            return node->SetLocalScale(Vec3(value));
    }
}

// A missing node or component leaves the target null, and the next sample looks again. A field
// without a binding is not looked up again while the target lives; the channel is just skipped.
void PoseMixer::FieldChannel::Resolve(Transform& root) {
    node = FindNode(root, path);
    target = node ? FindTarget(node->Owner(), component) : nullptr;
    if (target) {
        instance = TypedPointer::ToObject(*target);
        binding = NumberBinding::Find(instance.GetType(), field);
    }
}

void PoseMixer::Sample(Transform& root, std::span<const Shared<ClipState>> states) {
    // A field's setter may lead back here. Going on would restart the blends and could grow the
    // channel lists while WriteChannels walks them.
    if (std::exchange(_isSampling, true)) {
        return;
    }
    const ScopeExit done([this] { _isSampling = false; });
    ++_sampleNumber;

    _showing.clear();
    for (const Shared<ClipState>& state : states) {
        if (state->Enabled() && state->Weight() > 0 && state->Clip()) {
            // Finds the place after equal layers, so states of one layer keep the order that they
            // were given in.
            const auto place = std::ranges::upper_bound(_showing, state->Layer(), std::greater(), &ClipState::Layer);
            _showing.insert(place, state.Get());
        }
    }
    for (ClipState* state : _showing) {
        Link(*state);
        AddNodeTracks(root, *state);
        AddFieldTracks(root, *state);
    }
    WriteChannels();
}

void PoseMixer::Link(ClipState& state) {
    const MotionClip& clip = *state.Clip();
    // Only tracks beyond those already linked are visited, so a linked state costs next to
    // nothing. Entry i of the state's list belongs to track i, so a clip's tracks may be added to,
    // but not removed or reordered.
    for (const NodeTrack& track : std::span(clip.NodeTracks()).subspan(state._nodeChannels.size())) {
        const auto fits = [&](const NodeChannel& one) { return one.aspect == track.aspect && one.path == track.path; };
        const auto make = [&] { return NodeChannel{.path = track.path, .aspect = track.aspect}; };
        state._nodeChannels.push_back(FindOrAdd(_nodeChannels, fits, make));
    }
    for (const FieldTrack& track : std::span(clip.FieldTracks()).subspan(state._fieldChannels.size())) {
        const auto fits = [&](const FieldChannel& one) {
            return one.field == track.field && one.component == track.component && one.path == track.path;
        };
        const auto make = [&] {
            return FieldChannel{.path = track.path, .component = track.component, .field = track.field};
        };
        state._fieldChannels.push_back(FindOrAdd(_fieldChannels, fits, make));
    }
}

void PoseMixer::AddNodeTracks(Transform& root, const ClipState& state) {
    const std::vector<NodeTrack>& tracks = state.Clip()->NodeTracks();
    const float time = state.WrappedTime();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        NodeChannel& channel = _nodeChannels[state._nodeChannels[i]];
        if (!channel.node) {
            channel.node = FindNode(root, channel.path);
        }
        // A channel that the state does not cover is not even opened, so unless another state
        // drives it, it is not written.
        if (channel.node && state.Covers(*channel.node)) {
            Open(channel.blend, [&] { return channel.Read(); });
            const bool isRotation = channel.aspect == NodeAspect::Rotation;
            channel.blend.Add(Evaluate(tracks[i], time), state.Weight(), state.Layer(), isRotation);
        }
    }
}

void PoseMixer::AddFieldTracks(Transform& root, const ClipState& state) {
    const std::vector<FieldTrack>& tracks = state.Clip()->FieldTracks();
    const float time = state.WrappedTime();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        FieldChannel& channel = _fieldChannels[state._fieldChannels[i]];
        if (!channel.target) {
            channel.Resolve(root);
        }
        if (channel.target && channel.binding && state.Covers(*channel.node)) {
            Open(channel.blend, [&] { return Vec4(channel.binding->Get(channel.instance)); });
            channel.blend.Add(Vec4(tracks[i].curve.Evaluate(time)), state.Weight(), state.Layer(), false);
        }
    }
}

// Starts a channel's blend at its first use in a sample. If the previous sample drove it too, the
// remembered value is kept, since reading now would give back the mixer's own output. Release
// skips numbers to break that link and force a fresh read.
template <class Read>
void PoseMixer::Open(Blend& blend, const Read& read) {
    if (blend.lastSample != _sampleNumber) {
        const bool wasDriven = blend.lastSample == _sampleNumber - 1;
        blend = {.before = wasDriven ? blend.before : read(), .lastSample = _sampleNumber};
    }
}

void PoseMixer::WriteChannels() {
    for (NodeChannel& channel : _nodeChannels) {
        if (channel.blend.lastSample == _sampleNumber) {
            channel.Write(channel.blend.Finish(channel.aspect == NodeAspect::Rotation));
        }
    }
    for (FieldChannel& channel : _fieldChannels) {
        // The target is checked again because the setter of an earlier channel may have destroyed
        // it. A setter that leads to Release changes the sample number, so the channels after it
        // are left unwritten.
        if (channel.blend.lastSample == _sampleNumber && channel.target) {
            const Hold hold(channel.target.Get());
            channel.binding->Set(channel.instance, channel.blend.Finish(false).x);
        }
    }
}

}  // namespace engine
