/*
 * Gives each kind of catalogue a shared instance, loaded on first use, and searches over the
 * assets it includes. `Instance` goes through `LoadLoader` with the reflected type of `TLoader`;
 * the grouped and named catalogues add only their own test to `FirstThat`. The lists are open to
 * reflection, and `SetIncludedAssets` replaces the one that is searched.
 */
#pragma once

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "foundation/catalogues/AssetLoaderPathAttribute.h"

namespace zemlin {

struct AssetInfo {
    static void Describe(TypeBuilder<AssetInfo>& type);

    std::string Guid;
    bool IsIncluded = false;
};

// The event hands over the asset itself, so one handler can serve many assets.
class IAsset {
public:
    using AssetEvent = Event<IAsset&>;

    virtual ~IAsset() = default;
    virtual AssetEvent& OnValidated() = 0;
};

class AssetLoaderBase : public Asset {
public:
    static constexpr bool CanUpdateAssets = true;

protected:
    // Each logs an error where it has no answer.
    static std::string LoaderNameOf(const Type& loader);
    static std::string LoaderPathOf(const Type& loader);
    static Object* LoadLoader(const Type& loader);
};

/// The base of a catalogue of assets, itself an asset, found by the `AssetLoaderPathAttribute` on `TLoader`.
template <class TAsset, class TLoader>
class AssetLoader : public AssetLoaderBase {
public:
    static void Describe(TypeBuilder<AssetLoader>& type) {
        // Names `Asset` as the base and passes over `AssetLoaderBase`, which has no fields to
        // describe.
        type.template Base<Asset>()
            .Field("_assetPaths", &AssetLoader::_assetPaths)
            .Field("_includedAssets", &AssetLoader::_includedAssets)
            .Field("_assetInfo", &AssetLoader::_assetInfo);
    }

    static Ref<TLoader> Instance() {
        // While this is empty, each call tries the load again, and logs again if it fails.
        if (!_instance) {
            _instance = Ref<TLoader>::Cast(LoadLoader(TypeOf<TLoader>()));
        }
        return _instance;
    }
    /// Does not load it.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    static std::string LoaderName() { return LoaderNameOf(TypeOf<TLoader>()); }
    static std::string LoaderPath() { return LoaderPathOf(TypeOf<TLoader>()); }

    // The catalogue's own list, not a copy, and nothing is loaded here: a change made through the
    // reference changes what the searches find.
    std::vector<Ref<TAsset>>& LoadAssets() { return _includedAssets; }
    // Does not raise `OnAssetsChanged`.
    void SetIncludedAssets(std::vector<Ref<TAsset>> assets) { _includedAssets = std::move(assets); }

    Event<> OnAssetsChanged;

protected:
    template <class Test>
    Ref<TAsset> FirstThat(const Test& matches) const {
        // Empty references in the list are skipped, so `matches` never has to deal with one. The
        // list's order decides between several matches, and no match gives null.
        const auto found =
            std::ranges::find_if(_includedAssets, [&](const Ref<TAsset>& asset) { return asset && matches(*asset); });
        return found != _includedAssets.end() ? *found : nullptr;
    }

private:
    // One for each pair of `TAsset` and `TLoader`, so catalogues do not share it.
    static constinit inline Ref<TLoader> _instance;

    std::vector<std::string> _assetPaths;
    std::vector<Ref<TAsset>> _includedAssets;
    std::vector<AssetInfo> _assetInfo;
};

template <class TAsset, class TLoader>
class GroupedAssetLoader : public AssetLoader<TAsset, TLoader> {
public:
    virtual std::string GetGroup(const TAsset& asset) const = 0;

    Ref<TAsset> GetGroupAsset(std::string_view group) const {
        // `this->` is needed because the base depends on the template's parameters; a bare
        // `FirstThat` would not be looked up there.
        return this->FirstThat([&](const TAsset& asset) { return GetGroup(asset) == group; });
    }

    /// For a tool that lets its user choose among a group's assets.
    Callback<const std::string&, const std::vector<Ref<TAsset>>&> OnNeedPopupForAssetSelection;
};

template <class TAsset, class TLoader>
class ScriptablesAssetLoader : public AssetLoader<TAsset, TLoader> {
public:
    /// The first of that name, if it is a `T`.
    template <class T = TAsset>
    Ref<T> GetAsset(std::string_view name) const {
        // The name is matched before the type: if the first asset called "A" is not a `T`, a later
        // "A" that is one is not found.
        return this->FirstThat([&](const TAsset& asset) { return asset.Name() == name; }).template As<T>();
    }
};

}  // namespace zemlin
