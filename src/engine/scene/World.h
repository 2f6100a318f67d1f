#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every scene object and asset, and sees to their beginnings and ends. For the engine; the game uses Scene.h.
///
/// What is destroyed keeps its memory until the end of the frame, so the engine's plain pointers, and the `this` of a
/// callback that destroys its own object, stay valid without counting holds on every call.
class World {
public:
    static std::vector<Transform*>& Roots(bool ofTemplates);
    static void Adopt(Asset& fresh);
    /// Oldest first.
    static std::vector<Object*> Assets();

    /// Turns the root of a template into a live object, without raising callbacks yet.
    static void Admit(SceneObject& root, Transform* parent);
    /// Raises the callbacks that an admitted tree is owed.
    static void Awaken(SceneObject& root) { root.CatchUp(); }

    static void DestroyAt(Ref<Object> object, double scaledTime);
    static void DestroyNow(Object& object);
    /// The last thing in a frame. No callback may be running.
    static void FinishDestruction();
    static void DestroyEverything();

    // To every component of an active object.
    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceLowMemory();
    static void AnnounceQuit();

private:
    template <class Call>
    static void Announce(const Call& call);

    static void DestroyTree(SceneObject& root);
    static void DestroyComponent(Component& component);
    static void DestroyAsset(Asset& asset);
    /// Answers whether any was owed.
    static bool SayFarewells(SceneObject& root);
    static void SayFarewell(Component& component);
    static void Bury(SceneObject& object);
    static void Bury(Component& component);
};

}  // namespace engine
