#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The volume of a tunnel: the follow camera dips while the runner is inside.
class Tunnel : public Component {
public:
    static void Describe(TypeBuilder<Tunnel>& type);

private:
    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override;

    float _tunnelLength = 0;  ///< Units along z. The camera's dip is shaped to this length.
};

}  // namespace zemlin
