/*
 * Builds five asset factories, one per asset type, and answers which bundles a character needs
 * from a list of mappings. SubclassInitialize makes the factories and subscribes them to
 * OnLateUpdate, and LateInFrame raises that event, so their late work runs through this one
 * object. The in-use query and the accessors dereference the factories without a check, so
 * initialization must come first. The name queries touch only the mappings, which have to be set
 * before a character can be found.
 */
#include "presentation/bundles/Factories.h"

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"
#include "presentation/bundles/CharacterIdlesBundle.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(StringArray);
ENGINE_REGISTER(Factories::AssetBundleMapping);
ENGINE_REGISTER(Factories);

namespace {

// Matched at the very end of a bundle name and case-sensitively: "hero_idles" counts as idles,
// "hero_idles_b" does not.
constexpr std::string_view IDLES_SUFFIX = "_idles";

}  // namespace

void StringArray::Describe(TypeBuilder<StringArray>& type) {
    type.Field("Strings", &StringArray::Strings);
}

void Factories::AssetBundleMapping::Describe(TypeBuilder<AssetBundleMapping>& type) {
    // The parsed id is left out on purpose of the fields: it is only a cache of the stored text,
    // filled on the first call of characterId.
    type.Field("CharacterTypeName", &AssetBundleMapping::CharacterTypeName)
        .Field("_serializedCharacter", &AssetBundleMapping::_serializedCharacter)
        .Field("DefaultAssetBundleNames", &AssetBundleMapping::DefaultAssetBundleNames)
        .Field("OutfitAssetBundleNames", &AssetBundleMapping::OutfitAssetBundleNames);
}

std::optional<CharacterId> Factories::AssetBundleMapping::characterId() const {
    // The outer optional tells whether the text was parsed, the inner one whether it named a
    // character. A failed parse is therefore remembered too and not tried again. Once parsed, a
    // direct change to the text goes unnoticed, so change it through SetCharacterId, which sets
    // both.
    if (!_parsedId) {
        _parsedId = TryParseEnum<CharacterId>(_serializedCharacter);
    }
    return *_parsedId;
}

void Factories::AssetBundleMapping::SetCharacterId(CharacterId value) {
    _serializedCharacter = ToText(value);
    _parsedId = value;
}

void Factories::Describe(TypeBuilder<Factories>& type) {
    type.Base<SingletonComponentBase>()
        .Mark(PrefabPathAttribute{PrefabPath})
        .Field("_assetBundleMappings", &Factories::_assetBundleMappings);
}

void Factories::SubclassInitialize() {
    _customization = MakeShared<AssetBundleFactory<zemlin::CharacterCustomizationBundle>>();
    _idles = MakeShared<AssetBundleFactory<zemlin::CharacterIdlesBundle>>();
    _assets = MakeShared<AssetBundleFactory<zemlin::CharacterAssetsBundle>>();
    _materials = MakeShared<AssetBundleFactory<Material>>();
    _textures = MakeShared<AssetBundleFactory<Texture>>();
    // The list's element type is spelled out because the five pointers have different types and
    // only their common base lets one loop subscribe them.
    for (AssetBundleFactoryCore* factory : std::initializer_list<AssetBundleFactoryCore*>{
             _customization.Get(), _idles.Get(), _assets.Get(), _materials.Get(), _textures.Get()}) {
        OnLateUpdate.Add(factory, &AssetBundleFactoryCore::HandleOnLateUpdate);
    }
}

void Factories::LateInFrame() {
    OnLateUpdate.Raise();
}

bool Factories::IsAssetBundleInUse(const std::string& name) const {
    return _customization->IsAssetBundleInUse(name) || _idles->IsAssetBundleInUse(name) ||
           _assets->IsAssetBundleInUse(name) || _materials->IsAssetBundleInUse(name) ||
           _textures->IsAssetBundleInUse(name);
}

const Factories::AssetBundleMapping* Factories::FindMapping(CharacterId character) const {
    for (const AssetBundleMapping& mapping : _assetBundleMappings) {
        // A mapping whose text names no character holds an empty optional, which equals no id, so
        // it is passed over. With two mappings for a character the first wins.
        if (mapping.characterId() == character) {
            return &mapping;
        }
    }
    QuexDebug::LogError("Missing asset bundle mapping for " + ToText(character));
    return nullptr;
}

std::vector<std::string> Factories::GetReferencedAssetBundleNames(CharacterId character) const {
    const AssetBundleMapping* mapping = FindMapping(character);
    if (!mapping) {
        return {};
    }
    std::vector<std::string> names = mapping->DefaultAssetBundleNames;
    for (const StringArray& outfit : mapping->OutfitAssetBundleNames) {
        names.insert(names.end(), outfit.Strings.begin(), outfit.Strings.end());
    }
    return names;
}

std::vector<std::string> Factories::GetReferencedAssetBundleNames(CharacterId character, int theme,
                                                                  bool includeIdles) const {
    const AssetBundleMapping* mapping = FindMapping(character);
    if (!mapping) {
        return {};
    }
    std::vector<std::string> names;
    for (const std::string& name : mapping->DefaultAssetBundleNames) {
        // The suffix filter covers the default names only; an outfit's names are added unfiltered
        // below. With defaults "a_body" and "a_idles", outfits {"x"} and {"y", "z"}, theme 1 and
        // no idles, the result is "a_body", "y", "z".
        if (includeIdles || !name.ends_with(IDLES_SUFFIX)) {
            names.push_back(name);
        }
    }
    // The outfit index comes from saves and content, so one past the mapping adds nothing.
    if (theme >= 0 && theme < std::ssize(mapping->OutfitAssetBundleNames)) {
        const std::vector<std::string>& outfit = mapping->OutfitAssetBundleNames[theme].Strings;
        names.insert(names.end(), outfit.begin(), outfit.end());
    }
    return names;
}

}  // namespace zemlin
