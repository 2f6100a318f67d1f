/*
 * Offers the ways to create, open, search and destroy what is in the live tree, whose changes it
 * passes on to the world. Searches walk down from the roots, parents before children. Opening a
 * scene admits all its roots before it raises the first event, and awakens them only after that.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Skipping an inactive object skips everything below it too. The visitor must not add or remove
// nodes, since the loops run over the tree's own vectors.
template <class Visit>
void ForEachObject(const std::vector<Transform*>& nodes, Inactive inactive, const Visit& visit) {
    for (Transform* node : nodes) {
        if (inactive == Inactive::Include || node->Owner().IsActive()) {
            visit(node->Owner());
            ForEachObject(node->Children(), inactive, visit);
        }
    }
}

// Matches from the last name upwards. For "/A/B" the object must be called B and its parent A, and
// as the slash is then at 0, A must have no parent. For "A/B", A may lie at any depth.
bool EndsPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    const Ref<Transform> parent = object.Node().Parent();
    return slash == 0 ? !parent : parent && EndsPath(parent->Owner(), path.substr(0, slash));
}

}  // namespace

constinit Event<const std::string&> Scene::OnLoaded;
constinit Event<const std::string&> Scene::OnBuilt;

SceneObject& Scene::Create(std::string name) {
    SceneObject& object = CreateTemplate(std::move(name));
    World::Admit(object, nullptr);
    return object;
}

SceneObject& Scene::CreateTemplate(std::string name) {
    return *new SceneObject(std::move(name), nullptr);
}

void Scene::Open(const std::string& name, std::span<const Ref<SceneObject>> roots) {
    // Set before any callback, so that they already see this load's time.
    FrameClock::Get().sceneLoadedAt = FrameClock::Get().scaled;
    for (const Ref<SceneObject>& root : roots) {
        World::Admit(*root, nullptr);
    }
    // A handler that throws does not keep the objects from being awakened.
    Guarded([&] { OnBuilt.Raise(name); });
    for (const Ref<SceneObject>& root : roots) {
        // Tested again, because a handler or the callbacks of an earlier root may have destroyed
        // this one.
        if (root) {
            World::Awaken(*root);
        }
    }
    Guarded([&] { OnLoaded.Raise(name); });
}

const std::vector<Transform*>& Scene::Roots() {
    return World::Roots(false);
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    SceneObject* oldest = nullptr;
    ForEachObject(Roots(), Inactive::Skip, [&](SceneObject& object) {
        // Tree order says nothing about age, so the walk goes on past the first match and keeps
        // the lowest Id.
        if (EndsPath(object, path) && (!oldest || object.Id() < oldest->Id())) {
            oldest = &object;
        }
    });
    return oldest;
}

int Scene::ObjectCount() {
    int count = 0;
    ForEachObject(Roots(), Inactive::Include, [&](SceneObject&) { ++count; });
    return count;
}

bool Scene::IsTagged(const Component& component, std::initializer_list<std::string_view> tags) {
    const SceneObject& owner = component.Owner();
    return std::ranges::any_of(tags, [&](std::string_view tag) { return owner.HasTag(tag); });
}

Component* Scene::Search(Inactive inactive, void* context, SceneObject::Visitor visit) {
    for (const Transform* root : Roots()) {
        const bool isCovered = inactive == Inactive::Include || root->Owner().IsActive();
        // The first component that the visitor accepts ends the search; a visitor that only
        // collects answers false and so sees them all.
        if (Component* found = isCovered ? root->Owner().Search(Reach::Subtree, inactive, context, visit) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

void Destroy(Ref<Object> object, float delay) {
    if (object) {
        // The deadline is a point in scaled time: a delay of 1.5 at 12 gives 13.5, and no delay
        // gives the present moment.
        World::DestroyAt(object, FrameClock::Get().scaled + delay);
    }
}

void DestroyNow(Ref<Object> object) {
    if (object) {
        World::DestroyNow(*object);
    }
}

}  // namespace engine
