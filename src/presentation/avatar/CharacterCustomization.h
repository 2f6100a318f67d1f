#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SkinRenderer.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/bundles/CharacterCustomizationBundle.h"

namespace zemlin {

class CharacterRig;

/// Puts one outfit on a character's rig: its bundle, its materials at the phone's level of detail, its meshes on the
/// body, head and outfit renderers, and its special prop. It owns every material, texture and prop that it makes, and
/// destroys them when the outfit changes or the rig goes. It sits on the rig's root.
///
/// With asynchronous loading the steps follow one another as the factories answer, over several frames; otherwise
/// they all happen inside `Customize`.
class CharacterCustomization : public Component {
public:
    static void Describe(TypeBuilder<CharacterCustomization>& type);

    /// `done` runs once the materials and the prop are in place; never when the outfit's bundle cannot be had. The
    /// bundle is the model's name, "_" and the version, which is the outfit's index.
    void Customize(const std::string& modelName, int customizedVersion, Ref<SkinRenderer> bodyRenderer,
                   Ref<SkinRenderer> outfitRenderer, Ref<SkinRenderer> headRenderer, Ref<CharacterRig> rig,
                   bool useSpecialAsset, bool deleteSpecialAsset, bool forceLOD0, bool async, Callback<> done = {});
    void BuildProp(const CharacterCustomizationBundle::OutfitInfo& outfit, CharacterRig& rig, bool useSpecialAsset,
                   bool deleteSpecialAsset);
    void DeleteSpecialAssets();
    void DestroyMaterials();

    /// None while no outfit is worn.
    const CharacterCustomizationBundle::OutfitInfo* OutfitInfo() const;
    Ref<SkinRenderer> OutfitRenderer() const { return outfitRenderer; }
    const std::vector<Ref<SceneObject>>& SpecialAssets() const { return specialAssets; }
    const std::vector<Ref<Material>>& CustomMaterials() const { return customMaterials; }
    const std::vector<Ref<Material>>& HeadMaterials() const { return headMaterials; }

private:
    /// What one `Customize` works on while its answers come in.
    struct Fitting {
        Ref<SkinRenderer> body;
        Ref<SkinRenderer> head;
        Ref<CharacterRig> rig;
        bool useSpecialAsset = false;
        bool deleteSpecialAsset = false;
        bool forceLOD0 = false;
        bool async = false;
        Callback<> done;
    };

    void WhenDestroyed() override;

    void OutfitArrived(Ref<CharacterCustomizationBundle> bundle);
    void MainMaterialArrived(Ref<Material> material);
    void FirstOutfitMaterialArrived(Ref<Material> material);
    void SecondOutfitMaterialArrived(Ref<Material> material);
    void DressOutfitRenderer();
    void Finish();
    void RequestMaterial(const CharacterCustomizationBundle::CharacterMaterialInfo& info, Callback<Ref<Material>> then);

    Ref<SkinRenderer> outfitRenderer;
    std::vector<Ref<SceneObject>> specialAssets;
    std::vector<Ref<Material>> customMaterials;
    std::vector<Ref<Material>> headMaterials;
    std::vector<Ref<Material>> cachedMaterials;
    Ref<CharacterCustomizationBundle> _characterCustomizationBundle;

    Fitting _fitting;
    Ref<Material> _firstOutfitMaterial;
    int _fittingNumber = 0;  ///< Answers that belong to an earlier `Customize` are dropped.
};

}  // namespace zemlin
