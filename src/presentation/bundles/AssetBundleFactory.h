#pragma once

#include <concepts>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ResourceBundle;
}

namespace zemlin {

/// What every factory does whatever it makes. A bundle's name, lower-cased, is also the name of the one asset that
/// is taken from it. Each user gets a copy of its own, and the bundle stays loaded while a copy lives or a request
/// is open; the clean-up late in the frame unloads it, with all that was loaded from it, once neither is left.
class AssetBundleFactoryCore : public Object {
public:
    /// From the first request for it on, also once nothing uses it any more.
    bool IsAssetBundleInUse(const std::string& name) const;

    void HandleOnLateUpdate();

protected:
    AssetBundleFactoryCore(const std::type_info& asset, bool isComponent);

    /// The handler gets a fresh copy, or none.
    void Request(const std::string& itemName, Callback<Ref<Object>> handler, bool asynchronous);

private:
    void OnBundle(const std::string& name, const Callback<Ref<Object>>& handler, bool asynchronous,
                  const Ref<ResourceBundle>& bundle);
    Routine LoadAsynchronously(std::string name, Callback<Ref<Object>> handler, Ref<ResourceBundle> bundle);
    Ref<Object> CreateDisposableObject(const std::string& name, Object* asset);
    void Deliver(const std::string& name, const Callback<Ref<Object>>& handler, Object* asset);

    const std::type_info& _asset;
    bool _isComponent;
    std::unordered_map<std::string, int> _requests;
    std::unordered_map<std::string, std::vector<Ref<Object>>> _disposableReferences;
    std::vector<std::string> _toRemove;
};

/// Hands out copies of one kind of asset from bundles: for a component type, copies of the template that has it.
template <class T>
class AssetBundleFactory : public AssetBundleFactoryCore {
public:
    AssetBundleFactory() : AssetBundleFactoryCore(typeid(T), std::derived_from<T, Component>) {}

    /// A fresh copy that the caller owns and destroys, or none; possibly before this returns.
    void RequestItemInstance(const std::string& itemName, Callback<Ref<T>> handler, bool asynchronous) {
        Request(itemName,
                {this,
                 [handler](Ref<Object> copy) {
                     if (handler) {
                         handler(copy.As<T>());
                     }
                 }},
                asynchronous);
    }
};

}  // namespace zemlin
