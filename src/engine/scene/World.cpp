/*
 * Keeps the roots of live and template trees and all adopted assets, and takes them through
 * destruction in two stages. First an object gets its farewell callbacks and is buried: cut from
 * its tree, retired and put on a list. Later FinishDestruction, which also carries out the
 * destructions whose time has come, releases the hold on each buried object. Callbacks can
 * re-enter nearly every step, so flags are set before a callback and liveness is tested after it.
 */
#include "engine/scene/World.h"

#include <map>

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/ComponentSnapshot.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

struct Doom {
    Ref<Object> object;
    double scaledTime = 0;
};

struct WorldState {
    std::vector<Transform*> liveRoots;
    std::vector<Transform*> templateRoots;
    std::map<InstanceId, Asset*> assets;
    std::vector<Doom> doomed;
    std::vector<const Object*> buried;
};

constinit FirstUse<WorldState> state;

}  // namespace

std::vector<Transform*>& World::Roots(bool ofTemplates) {
    return ofTemplates ? state->templateRoots : state->liveRoots;
}

void World::Adopt(Asset& fresh) {
    // Filed before the callback, so that WhenCreated already finds the asset listed.
    state->assets[fresh.Id()] = &fresh;
    Guarded([&] { fresh.WhenCreated(); });
}

std::vector<Object*> World::Assets() {
    std::vector<Object*> assets;
    for (const auto& [id, asset] : state->assets) {
        assets.push_back(asset);
    }
    return assets;
}

void World::Admit(SceneObject& root, Transform* parent) {
    Transform& node = root.Node();
    // Unlinked first, while the node still has its old parent and template flag; only then are
    // both changed and the node added to its new siblings.
    node.Unlink();
    root._isTemplate = false;
    node._parent = parent;
    node.Siblings().push_back(&node);
    node.MarkMoved();
    root.Inherit();
    root.InheritBelow();
}

void World::DestroyAt(Ref<Object> object, double scaledTime) {
    state->doomed.push_back({object, scaledTime});
}

void World::DestroyNow(Object& object) {
    if (auto* root = dynamic_cast<SceneObject*>(&object)) {
        DestroyTree(*root);
    } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
        // A transform is a component too, but is turned away here: it goes only together with its
        // object.
        DestroyAsset(*asset);
    } else if (auto* component = dynamic_cast<Component*>(&object); component && component != &component->Node()) {
        DestroyComponent(*component);
    } else {
        throw InvalidOperationError(
            "Only a scene object, an asset or a component other than a transform can be destroyed.");
    }
}

void World::FinishDestruction() {
    auto& doomed = state->doomed;
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        // A copy, because destroying may call DestroyAt, which can grow the vector and move its
        // elements. Entries added that way are reached by this same loop, and are destroyed at
        // once if already due.
        const Doom doom = doomed[index];
        if (doom.object && FrameClock::HasReached(FrameClock::Get().scaled, doom.scaledTime)) {
            doomed[index].object = nullptr;  // What cannot be destroyed is reported once, not in every frame.
            Guarded([&] { DestroyNow(*doom.object); });
        }
    }
    std::erase_if(doomed, [](const Doom& doom) { return !doom.object; });

    // A destructor may destroy more.
    while (!state->buried.empty()) {
        const Object* object = state->buried.back();
        // Popped before the release, as a destructor may push onto the same list.
        state->buried.pop_back();
        object->ReleaseHold();
    }
}

void World::DestroyEverything() {
    // Newest first, so that what an object found when it was created is still there when it is destroyed. Whatever a
    // farewell creates goes the same way.
    while (!state->liveRoots.empty() || !state->templateRoots.empty() || !state->assets.empty()) {
        if (!state->liveRoots.empty() || !state->templateRoots.empty()) {
            // While live roots remain the argument is false and picks them; once they are gone it
            // is true and picks the templates. Assets follow when no tree is left.
            DestroyTree(Roots(state->liveRoots.empty()).back()->Owner());
        } else {
            DestroyAsset(*state->assets.rbegin()->second);
        }
    }
    Scheduler::Clear();
    FinishDestruction();
}

template <class Call>
void World::Announce(const Call& call) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        // Tested right before each call, since an earlier callback may have destroyed or
        // deactivated this component.
        if (component && component->_isCreated && component->Owner().IsActive()) {
            Guarded([&] { call(*component); });
        }
    }
}

void World::AnnouncePause(bool paused) {
    Announce([&](Component& component) { component.WhenPaused(paused); });
}

void World::AnnounceFocus(bool focused) {
    Announce([&](Component& component) { component.WhenFocused(focused); });
}

void World::AnnounceLowMemory() {
    Announce([](Component& component) { component.WhenLowOnMemory(); });
}

void World::AnnounceQuit() {
    Announce([](Component& component) { component.WhenQuitting(); });
}

/// The whole tree is disabled, then told, and only then taken apart, so that its components can still use each other.
void World::DestroyTree(SceneObject& root) {
    if (std::exchange(root._isBeingDestroyed, true)) {
        return;
    }
    root.Inherit();
    root.CatchUp();
    // Repeated until a pass finds nothing owed, because a farewell may bring in further
    // components. A tree with components therefore takes at least two passes, the last one idle.
    while (root.IsAlive() && SayFarewells(root)) {
    }
    if (root.IsAlive()) {  // A callback may have destroyed something above it.
        root.Node().Unlink();
        Bury(root);
    }
}

void World::DestroyComponent(Component& component) {
    if (component._isBeingDestroyed) {
        return;
    }
    SayFarewell(component);
    // The farewell may have destroyed the whole object, in which case the component is already
    // buried and has no owner.
    if (component.IsAlive()) {
        SceneObject& owner = component.Owner();
        std::erase(owner._components, &component);
        if (!owner._components.empty()) {
            owner.Node().MarkRestructured();
        }
        Bury(component);
    }
}

void World::DestroyAsset(Asset& asset) {
    // Erasing first makes this happen once: a second call, even from within WhenDestroyed, finds
    // no entry.
    if (state->assets.erase(asset.Id()) > 0) {
        Guarded([&] { asset.WhenDestroyed(); });
        asset.Retire();
        state->buried.push_back(&asset);
    }
}

/// A farewell may move objects into the tree, and may rescue those whose turn has not come.
bool World::SayFarewells(SceneObject& root) {
    bool saidAny = false;
    ComponentSnapshot(root, Reach::Subtree, Inactive::Include).ForEach([&](Component& component) {
        // Owed if not yet begun, or begun but not yet told. The latter occurs when being disabled
        // makes a component destroy its object. One that a nested call has buried is neither, so
        // its missing owner is not asked for.
        const bool isOwed = !component._isBeingDestroyed || component._isCreated;
        if (isOwed && root.IsAlive() && component.Node().IsBelow(root.Node())) {
            component.Owner()._isBeingDestroyed = true;
            SayFarewell(component);
            saidAny = true;
        }
    });
    return saidAny;
}

/// Entered a second time if being disabled makes the component destroy its object. It is still told only once.
void World::SayFarewell(Component& component) {
    component._isBeingDestroyed = true;
    component.CatchUp();
    if (std::exchange(component._isCreated, false)) {
        Guarded([&] { component.WhenDestroyed(); });
    }
    // Last, so that routines started during the farewell are stopped as well.
    component.StopAllRoutines();
}

void World::Bury(SceneObject& object) {
    // The list is taken out before it is walked, which leaves the buried object without links to
    // its children. Children and components are buried before the object itself, so
    // FinishDestruction, working from the back, releases the object first.
    for (Transform* child : std::exchange(object.Node()._children, {})) {
        Bury(child->Owner());
    }
    object.Node()._parent = nullptr;
    for (Component* component : std::exchange(object._components, {})) {
        Bury(*component);
    }
    object.Retire();
    state->buried.push_back(&object);
}

void World::Bury(Component& component) {
    component._owner = nullptr;
    component.Retire();
    state->buried.push_back(&component);
}

}  // namespace engine
