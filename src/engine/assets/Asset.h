#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"

namespace engine {

/// Data that scene objects share: a mesh, a material, a clip, a table of the game's. The engine owns every asset, until
/// it is destroyed (see Scene.h) or the program quits.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>& type);

    template <std::derived_from<Asset> T, class... Args>
    static Ref<T> Create(Args&&... args) {
        const Ref<T> asset = new T(std::forward<Args>(args)...);
        Adopt(*asset);
        return asset;
    }

    /// Takes over an asset fresh from `new` or `Type::CreateObject`, once its fields are filled.
    static void Adopt(Asset& fresh);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// After it has been made, loaded or copied, and its fields are filled.
    virtual void WhenCreated() {}
    virtual void WhenDestroyed() {}

private:
    friend class World;

    std::string _name;
};

}  // namespace engine
