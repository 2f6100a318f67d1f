#pragma once

#include <optional>
#include <span>

#include "engine/animation/ClipState.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/NumberBinding.h"
#include "engine/runtime/Shared.h"

namespace engine {

/// Blends the tracks of one player's states, and writes the result.
///
/// Each thing that some track drives is a channel. Layers share out a channel's weight of 1 from the highest down: a
/// layer takes as much of what is left as its states' weights add up to. Any remainder goes to the value that the
/// channel had before, so a fade from nothing starts at the pose that was showing.
class PoseMixer {
public:
    /// Writing a field runs its owner's code, which may change the states: they are not touched after the first write.
    void Sample(Transform& root, std::span<const Shared<ClipState>> states);

    /// Nothing is playing, so others may move the channels before the next sample.
    void Release() { _sampleNumber += 2; }

private:
    /// The running sum for one channel: a number, a vector or a quaternion.
    struct Blend {
        void Add(Vec4 value, float weight, int layer, bool isRotation);
        void CloseLayer();
        Vec4 Finish(bool isRotation);

        Vec4 sum;
        float weightLeft = 1;
        Vec4 layerSum;
        float layerWeight = 0;
        int layer = 0;
        Vec4 before;
        std::int64_t lastSample = -1;
    };

    struct NodeChannel {
        Vec4 Read() const;
        void Write(Vec4 value) const;

        std::string path;
        NodeAspect aspect;
        Ref<Transform> node;
        Blend blend;
    };

    struct FieldChannel {
        void Resolve(Transform& root);

        std::string path;
        std::string component;
        std::string field;
        Ref<Transform> node;
        Ref<Object> target;
        TypedPointer instance;
        std::optional<NumberBinding> binding;
        Blend blend;
    };

    void Link(ClipState& state);
    void AddNodeTracks(Transform& root, const ClipState& state);
    void AddFieldTracks(Transform& root, const ClipState& state);
    template <class Read>
    void Open(Blend& blend, const Read& read);
    void WriteChannels();

    std::vector<NodeChannel> _nodeChannels;
    std::vector<FieldChannel> _fieldChannels;
    std::vector<ClipState*> _showing;  ///< Highest layer first.
    std::int64_t _sampleNumber = 1;
    bool _isSampling = false;
};

}  // namespace engine
