/*
 * Keeps the timeout in an atomic, so that threads can share it without a lock.
 */
#include "engine/app/ScreenSleep.h"

#include <atomic>

namespace engine {
namespace {

constinit std::atomic<int> timeout = ScreenSleep::SystemSetting;

}  // namespace

int ScreenSleep::Timeout() {
    return timeout.load();
}

void ScreenSleep::SetTimeout(int seconds) {
    timeout = seconds;
}

}  // namespace engine
