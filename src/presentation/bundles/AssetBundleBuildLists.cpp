/*
 * Turns the entries of the build lists, which are filled through the described fields, into the
 * mappings of bundle names that the factories use. ToMapping takes the names from the objects that
 * own the referenced templates and from the texture names of each outfit, and AddName lower-cases
 * them and drops blanks and repeats. The character is stored as text and parsed on demand.
 */
#include "presentation/bundles/AssetBundleBuildLists.h"

#include <algorithm>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/bundles/CharacterIdlesBundle.h"

namespace zemlin {

ENGINE_REGISTER(AssetBundleBuildLists);
ENGINE_REGISTER(AssetBundleBuildLists::BuildListEntry);

namespace {

/// Bundles are named in lower case; empty names and repeats are left out.
void AddName(std::vector<std::string>& names, std::string_view name) {
    std::string lower = Text::ToLower(name);
    if (!lower.empty() && std::ranges::find(names, lower) == names.end()) {
        names.push_back(std::move(lower));
    }
}

// An unset reference gives an empty name, which AddName then leaves out.
std::string NameOf(const Ref<Component>& component) {
    return component ? component->Owner().Name() : std::string();
}

}  // namespace

void AssetBundleBuildLists::BuildListEntry::Describe(TypeBuilder<BuildListEntry>& type) {
    type.Field("Name", &BuildListEntry::Name)
        .Field("_serializedCharacter", &BuildListEntry::_serializedCharacter)
        .Field("CharacterAssets", &BuildListEntry::CharacterAssets)
        .Field("CharacterIdles", &BuildListEntry::CharacterIdles)
        .Field("CharacterCustomizationAssets", &BuildListEntry::CharacterCustomizationAssets)
        .Field("CharacterTextures", &BuildListEntry::CharacterTextures);
}

void AssetBundleBuildLists::Describe(TypeBuilder<AssetBundleBuildLists>& type) {
    type.Base<Component>().Field("CharacterEntries", &AssetBundleBuildLists::CharacterEntries);
}

// The outer optional says whether the text was parsed, the inner one whether it named a character,
// so a failed parse is remembered too. Text changed after the first call is not parsed again.
std::optional<CharacterId> AssetBundleBuildLists::BuildListEntry::characterId() const {
    if (!_parsedId) {
        _parsedId = TryParseEnum<CharacterId>(_serializedCharacter);
    }
    return *_parsedId;
}

// Sets the text and the parsed value together, so that characterId can't answer from an older
// parse.
void AssetBundleBuildLists::BuildListEntry::SetCharacterId(CharacterId value) {
    _serializedCharacter = ToText(value);
    _parsedId = value;
}

Factories::AssetBundleMapping AssetBundleBuildLists::BuildListEntry::ToMapping() const {
    Factories::AssetBundleMapping mapping;
    mapping.CharacterTypeName = Name;
    mapping._serializedCharacter = _serializedCharacter;
    AddName(mapping.DefaultAssetBundleNames, NameOf(CharacterAssets));
    AddName(mapping.DefaultAssetBundleNames, NameOf(CharacterIdles));
    for (const Ref<zemlin::CharacterCustomizationBundle>& outfit : CharacterCustomizationAssets) {
        // Added before the null check, so that list positions match the outfits: with the second
        // of three unset, there are still three lists and the middle one is empty.
        StringArray& names = mapping.OutfitAssetBundleNames.emplace_back();
        if (!outfit) {
            continue;
        }
        AddName(names.Strings, outfit->Owner().Name());
        AddName(names.Strings, outfit->Outfit().MainMaterialInfo.TextureName);
        for (const auto& extra : outfit->Outfit().ExtraMaterialInfo) {
            AddName(names.Strings, extra.TextureName);
        }
    }
    return mapping;
}

}  // namespace zemlin
