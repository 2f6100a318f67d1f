#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Ref.h"

namespace engine {

/// What the baker made of the content, by path without extension: "Track/CrossingGate". Main thread only.
///
/// A resource is an asset or a template. `T` is an asset's type, `SceneObject` for a template, or the type of a
/// component on a template's root; a base class or an interface will do. A resource is loaded once, with all that it
/// refers to, and every caller gets that one object, until somebody destroys it or it is unloaded for memory. A damaged
/// one is logged and counts as absent.
class Resources {
public:
    /// None if it is absent or no `T`.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::Cast(Load(path, typeid(T)));
    }

    /// Every `T` in and below a folder, in order of path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        return CastAll<T>(LoadAll(folder, typeid(T)));
    }

    /// Every asset that is a `T` and is in memory now, wherever it came from, oldest first.
    template <class T>
    static std::vector<Ref<T>> AllLoaded() {
        return CastAll<T>(LoadedAssets());
    }

    static Object* Load(std::string_view path, const std::type_info& wanted);
    static bool Exists(std::string_view path);

    /// For low memory: at the end of this frame, once what was destroyed in it is gone, lets go of every texture, mesh
    /// and motion clip that was loaded as a resource of its own and that nothing refers to, then hands the freed memory
    /// back to the system. Loading one again later reads it afresh. A reference counts where a described field or
    /// stored property holds it: of a component of a live object or a template, of another asset, or a static one.
    static void UnloadUnusedAssets();
    /// For the frame, after deferred destruction: does what `UnloadUnusedAssets` asked for.
    static void FinishUnloading();

    /// Where resources are looked for, in order. At first, the folder "resources" beside the program.
    static const std::vector<std::string>& SearchFolders();
    static void SetSearchFolders(std::vector<std::string> folders);

private:
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> matches;
        for (Object* object : objects) {
            if (const auto match = Ref<T>::Cast(object)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    static std::vector<Object*> LoadAll(std::string_view folder, const std::type_info& wanted);
    static std::vector<Object*> LoadedAssets();
};

}  // namespace engine
