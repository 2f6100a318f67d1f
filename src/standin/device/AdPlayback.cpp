/*
 * Posts an ad's opening messages at once and hands its closing ones to a timer.
 */
#include "standin/device/AdPlayback.h"

#include "engine/platform/native/NativeBridge.h"
#include "foundation/UsingEngine.h"
#include "foundation/frames/Timer.h"

namespace zemlin {

namespace {

void PostAll(const std::string& receiver, const std::vector<AdMessage>& messages) {
    for (const AdMessage& message : messages) {
        NativeBridge::Post(receiver, message.callback, message.text);
    }
}

}  // namespace

void PlayAd(std::string receiver, std::vector<AdMessage> start, std::vector<AdMessage> end, float seconds) {
    PostAll(receiver, start);
    // The callback owns the receiver and messages, as it runs after this function has returned;
    // the opening messages must be posted before the move.
    Timer::ExecuteWithDelay(
        seconds, Unowned([receiver = std::move(receiver), end = std::move(end)] { PostAll(receiver, end); }));
}

}  // namespace zemlin
