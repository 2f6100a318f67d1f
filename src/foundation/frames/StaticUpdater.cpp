/*
 * Makes the shared updater on demand, and anew if it has gone; a new one starts without
 * subscribers.
 */
#include "foundation/frames/StaticUpdater.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<StaticUpdater> StaticUpdater::instance() {
    static constinit Ref<StaticUpdater> updater;
    if (!updater) {
        updater = Scene::Create("StaticUpdater").Add<StaticUpdater>();
    }
    return updater;
}

}  // namespace zemlin
