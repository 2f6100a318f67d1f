/*
 * Declares the component that callers ask for the burst, so that they need not know which kind of
 * effect is assigned.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class HuntTokenCollectVFX;

/// Plays the runner's hunt-token burst.
class HuntTokenCollectVFXManager : public Component {
public:
    static void Describe(TypeBuilder<HuntTokenCollectVFXManager>& type);

    void PlayEffect();

private:
    Ref<HuntTokenCollectVFX> _effect;
};

}  // namespace zemlin
