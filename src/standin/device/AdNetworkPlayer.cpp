/*
 * Plays a simulated ad: shows it full screen, posts its opening messages at once and leaves its
 * closing ones to timed routines on a shared scene object.
 */
#include "standin/device/AdNetworkPlayer.h"

#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"
#include "foundation/frames/NewComponent.h"
#include "standin/device/FullScreenAd.h"

namespace zemlin {

namespace {

struct Player {
    // Routines need a component to run on; this one is made on first need and reused.
    Ref<NewComponent> runner;
};

constinit FirstUse<Player> player;

// Everything is taken by value, because the routine goes on after its caller has returned and
// references would dangle across the wait.
Routine Deliver(float seconds, std::string objectName, std::string handler, std::string text) {
    co_await RealSeconds(seconds);
    NativeBridge::Post(std::move(objectName), std::move(handler), std::move(text));
}

}  // namespace

void AdNetworkPlayer::PostLater(float seconds, std::string objectName, std::string handler, std::string text) {
    if (!player->runner) {
        player->runner = Scene::Create("AdNetworkPlayer").Add<NewComponent>();
    }
    player->runner->StartRoutine(Deliver(seconds, std::move(objectName), std::move(handler), std::move(text)));
}

void AdNetworkPlayer::Play(const std::string& receiver, const std::vector<AdMessage>& start,
                           const std::vector<AdMessage>& end, float seconds) {
    FullScreenAd::Show(seconds);
    for (const AdMessage& message : start) {
        NativeBridge::Post(receiver, message.callback, message.text);
    }
    // Each closing message gets its own routine with the same delay.
    for (const AdMessage& message : end) {
        PostLater(seconds, receiver, message.callback, message.text);
    }
}

}  // namespace zemlin
