#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A teleport theme's own effect in a run, in place of the runner rendering's warp: made under the runner when such
/// a board is mounted, and started at each teleport.
class ATeleboardEffect : public Component {
public:
    static void Describe(TypeBuilder<ATeleboardEffect>& type);

    virtual void StartTeleBoardEffect() = 0;
    /// Cuts a running effect short: the runner shows again at the next step.
    virtual void ResetTeleboardEffect() = 0;

    /// Called once the runner has reappeared.
    const Callback<>& OnTeleboardEffectEnd() const { return _onTeleboardEffectEnd; }
    void SetOnTeleboardEffectEnd(Callback<> callback) { _onTeleboardEffectEnd = std::move(callback); }

private:
    Callback<> _onTeleboardEffectEnd;
};

}  // namespace zemlin
