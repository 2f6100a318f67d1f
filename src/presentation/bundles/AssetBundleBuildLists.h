#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/bundles/Factories.h"

namespace zemlin {

enum class CharacterId : int;
class CharacterAssetsBundle;
class CharacterCustomizationBundle;
class CharacterIdlesBundle;

/// What each character's bundles are built from: its own template, its idles, a template for each outfit and the
/// textures that they wear. Only the making of bundles reads it; the game reads the mappings that it gives.
class AssetBundleBuildLists : public Component {
public:
    static void Describe(TypeBuilder<AssetBundleBuildLists>& type);

    struct BuildListEntry {
        static void Describe(TypeBuilder<BuildListEntry>& type);

        /// None if the stored name is of no character.
        std::optional<CharacterId> characterId() const;
        void SetCharacterId(CharacterId value);

        /// The bundles that the entry makes, by the names that the factories ask for.
        Factories::AssetBundleMapping ToMapping() const;

        std::string Name;
        std::string _serializedCharacter = "amsterdamCharacter01";
        Ref<zemlin::CharacterAssetsBundle> CharacterAssets;
        Ref<zemlin::CharacterIdlesBundle> CharacterIdles;
        std::vector<Ref<zemlin::CharacterCustomizationBundle>> CharacterCustomizationAssets;  ///< One an outfit.
        std::vector<Ref<Texture>> CharacterTextures;

    private:
        mutable std::optional<std::optional<CharacterId>> _parsedId;
    };

    std::vector<BuildListEntry> CharacterEntries;
};

}  // namespace zemlin
