/*
 * Gives each requester its own copy of a bundle's asset and lets the bundle go when it is no
 * longer needed. A request is counted, passed to the bundle manager, and ends in Deliver, which
 * makes the copy and lowers the count. HandleOnLateUpdate compares the living copies with the open
 * requests and asks the manager to unload the bundles that have neither.
 */
#include "presentation/bundles/AssetBundleFactory.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/CoroutineUtil.h"
#include "presentation/bundles/AssetBundleManager.h"

namespace zemlin {

namespace {

/// Seconds. Only the debug switch that stands in for a slow device adds it.
constexpr float DEBUG_LOADING_DELAY = 0.5f;

}  // namespace

// Holding a reference is fine, since type_info objects live until the program ends.
AssetBundleFactoryCore::AssetBundleFactoryCore(const std::type_info& asset, bool isComponent)
    : _asset(asset), _isComponent(isComponent) {}

bool AssetBundleFactoryCore::IsAssetBundleInUse(const std::string& name) const {
    return _requests.contains(name) || _disposableReferences.contains(name);
}

void AssetBundleFactoryCore::Request(const std::string& itemName, Callback<Ref<Object>> handler, bool asynchronous) {
    const std::string name = Text::ToLower(itemName);
    // Counted before the manager is asked, because a bundle already in memory is answered inside
    // that call, and Deliver lowers the count again.
    ++_requests[name];
    AssetBundleManager::Instance().GetAssetBundle(
        name,
        {this, [this, name, handler,
                asynchronous](Ref<ResourceBundle> bundle) { OnBundle(name, handler, asynchronous, bundle); }},
        asynchronous);
}

void AssetBundleFactoryCore::OnBundle(const std::string& name, const Callback<Ref<Object>>& handler, bool asynchronous,
                                      const Ref<ResourceBundle>& bundle) {
    if (!bundle) {
        // The request stays counted, so that the bundle is never unloaded under a caller that may ask again.
        if (handler) {
            handler(nullptr);
        }
        return;
    }
    if (asynchronous) {
        CoroutineUtil::StartCoroutine(LoadAsynchronously(name, handler, bundle));
        return;
    }
    Deliver(name, handler, bundle->Load(name, _asset));
}

// The name, handler and bundle are taken by value: the routine outlives the call that started it,
// so references to the caller's arguments would dangle.
Routine AssetBundleFactoryCore::LoadAsynchronously(std::string name, Callback<Ref<Object>> handler,
                                                   Ref<ResourceBundle> bundle) {
    if (Globals::DEBUG_ENABLE_LOADING_DELAY) {
        co_await Seconds(DEBUG_LOADING_DELAY);
    }
    // Checked again because the bundle may have gone during the delay.
    if (!bundle) {
        Deliver(name, handler, nullptr);
        co_return;
    }
    const Shared<ObjectLoad> load = bundle->StartLoading(name, _asset);
    co_await load;
    Deliver(name, handler, load->Result<Object>().Get());
}

void AssetBundleFactoryCore::Deliver(const std::string& name, const Callback<Ref<Object>>& handler, Object* asset) {
    // The copy is registered before the count falls, so the bundle stays in use throughout the
    // handover.
    const Ref<Object> copy = asset ? CreateDisposableObject(name, asset) : nullptr;
    --_requests[name];
    if (handler) {
        handler(copy);
    }
}

Ref<Object> AssetBundleFactoryCore::CreateDisposableObject(const std::string& name, Object* asset) {
    const Ref<Object> copy = Ref<Object>(&InstantiateObject(*asset, {}));
    _disposableReferences[name].push_back(copy);
    return copy;
}

void AssetBundleFactoryCore::HandleOnLateUpdate() {
    _toRemove.clear();
    for (auto& [name, copies] : _disposableReferences) {
        // A reference to a destroyed copy tests as null, so users give a copy back just by
        // destroying it.
        std::erase_if(copies, [](const Ref<Object>& copy) { return !copy; });
        if (copies.empty() && _requests[name] == 0) {
            _toRemove.push_back(name);
        }
    }
    // Erased in a second pass, as erasing inside the loop above would invalidate its iterator.
    for (const std::string& name : _toRemove) {
        _disposableReferences.erase(name);
        AssetBundleManager::Instance().UnloadAssetBundle(name, true);
    }
}

}  // namespace zemlin
