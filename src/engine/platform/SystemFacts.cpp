/*
 * Holds the one set of facts that the whole program shares, and derives the pixel density from it.
 */
#include "engine/platform/SystemFacts.h"

#include <cmath>

#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

constinit FirstUse<SystemFacts> facts;

}  // namespace

SystemFacts& SystemFacts::Current() {
    return *facts;
}

float SystemFacts::DotsPerInch(int width, int height) const {
    // 1080 by 1920 pixels have a diagonal of about 2203, which on 5.5 inches gives about 400. An
    // unknown diagonal gives 0 instead of a division by zero.
    return screenDiagonal > 0 ? std::hypot(static_cast<float>(width), static_cast<float>(height)) / screenDiagonal : 0;
}

}  // namespace engine
