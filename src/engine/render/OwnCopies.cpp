/*
 * Keeps two records in step: each renderer's own list of copies, and one set across all renderers,
 * by which `Unshare` tells a copy that belongs to some renderer from a truly shared asset.
 */
#include "engine/render/OwnCopies.h"

#include <algorithm>
#include <unordered_set>

#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constinit FirstUse<std::unordered_set<Ref<Asset>>> everybodys;

}  // namespace

void OwnCopies::DestroyAll() {
    for (const Ref<Asset>& copy : _copies) {
        everybodys->erase(copy);
        Destroy(copy);
    }
    _copies.clear();
}

bool OwnCopies::IsAnybodys(Ref<Asset> asset) {
    return everybodys->contains(asset);
}

bool OwnCopies::Holds(Ref<Asset> asset) const {
    return std::ranges::find(_copies, asset) != _copies.end();
}

void OwnCopies::Add(Ref<Asset> copy) {
    _copies.push_back(copy);
    everybodys->insert(copy);
}

}  // namespace engine
