/*
 * Lets callers play, stop and query a visual effect without knowing its class; the events carry
 * the effect itself, so one handler can serve several effects.
 */
#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IVisualEffect;

using VisualEffectEvent = Event<IVisualEffect&>;

class IVisualEffect {
public:
    virtual ~IVisualEffect() = default;

    virtual VisualEffectEvent& OnPlay() = 0;
    virtual VisualEffectEvent& OnLoop() = 0;
    virtual VisualEffectEvent& OnStop() = 0;
    virtual bool IsAutoPlay() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace zemlin
