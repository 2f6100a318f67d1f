#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/singletons/SingletonComponent.h"
#include "presentation/bundles/AssetBundleFactory.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace zemlin {

enum class CharacterId : int;
class CharacterAssetsBundle;
class CharacterCustomizationBundle;
class CharacterIdlesBundle;

/// The bundle names that one outfit adds.
struct StringArray {
    static void Describe(TypeBuilder<StringArray>& type);

    std::vector<std::string> Strings;
};

/// Holds a factory for each kind of character asset, knows which bundles each character needs, and has the factories
/// clean up late in every frame. The mappings come with the characters' content.
class Factories : public SingletonComponent<Factories> {
public:
    /// Made by the baker from the characters' table.
    static constexpr const char* PrefabPath = "Prefabs/Managers/Factories";

    static void Describe(TypeBuilder<Factories>& type);

    /// The bundles of one character: those that every outfit needs, then those of each outfit in turn.
    struct AssetBundleMapping {
        static void Describe(TypeBuilder<AssetBundleMapping>& type);

        /// Read by people only.
        std::string CharacterTypeName;
        std::vector<std::string> DefaultAssetBundleNames;
        std::vector<StringArray> OutfitAssetBundleNames;

        /// None if the stored name is of no character.
        std::optional<CharacterId> characterId() const;
        void SetCharacterId(CharacterId value);

        std::string _serializedCharacter = "amsterdamCharacter01";

    private:
        mutable std::optional<std::optional<CharacterId>> _parsedId;
    };

    Event<> OnLateUpdate;

    AssetBundleFactory<zemlin::CharacterCustomizationBundle>& CharacterCustomizationBundle() { return *_customization; }
    AssetBundleFactory<zemlin::CharacterIdlesBundle>& CharacterIdlesBundle() { return *_idles; }
    AssetBundleFactory<zemlin::CharacterAssetsBundle>& CharacterAssetsBundle() { return *_assets; }
    AssetBundleFactory<Material>& MaterialFactory() { return *_materials; }
    AssetBundleFactory<Texture>& TextureFactory() { return *_textures; }

    bool IsAssetBundleInUse(const std::string& name) const;
    /// Every bundle of the character, duplicates kept.
    std::vector<std::string> GetReferencedAssetBundleNames(CharacterId character) const;
    /// Those of one outfit; without the idle animations unless asked.
    std::vector<std::string> GetReferencedAssetBundleNames(CharacterId character, int theme, bool includeIdles) const;

    void SetAssetBundleMappings(std::vector<AssetBundleMapping> mappings) {
        _assetBundleMappings = std::move(mappings);
    }

private:
    void SubclassInitialize() override;
    void LateInFrame() override;

    const AssetBundleMapping* FindMapping(CharacterId character) const;

    std::vector<AssetBundleMapping> _assetBundleMappings;
    Shared<AssetBundleFactory<zemlin::CharacterCustomizationBundle>> _customization;
    Shared<AssetBundleFactory<zemlin::CharacterIdlesBundle>> _idles;
    Shared<AssetBundleFactory<zemlin::CharacterAssetsBundle>> _assets;
    Shared<AssetBundleFactory<Material>> _materials;
    Shared<AssetBundleFactory<Texture>> _textures;
};

}  // namespace zemlin
