#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "track/objects/TrackEventTrigger.h"

namespace engine {
class BoxCollider;
}

namespace zemlin {

/// A box on the track that tells when the runner's trigger comes into it.
class CharacterPassTrigger : public TrackEventTrigger {
public:
    static void Describe(TypeBuilder<CharacterPassTrigger>& type);

    /// World z of the box's far end.
    float EndPosition() const;

    Event<CharacterPassTrigger& /*sender*/> Triggered;

protected:
    void WhenCreated() override;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    Ref<Transform> _transform;
    Ref<engine::BoxCollider> _box;
};

}  // namespace zemlin
