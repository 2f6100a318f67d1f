/*
 * Dresses a character in one outfit as a chain of callbacks: the bundle arrives, then the main
 * material, then up to two materials for the extra mesh, and last the prop is built and the caller
 * told. The request being worked on sits in one shared record, and a running number ties each
 * answer to the request that asked for it. Materials made along the way are gathered in three
 * overlapping lists, which are emptied together when the next bundle arrives or the component
 * goes.
 */
#include "presentation/avatar/CharacterCustomization.h"

#include <algorithm>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Utility.h"
#include "presentation/avatar/CharacterCustomizationProp.h"
#include "presentation/bundles/CharacterCustomizationAssetsFactory.h"
#include "presentation/bundles/Factories.h"
#include "presentation/character/CharacterRig.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCustomization);

namespace {

// Ends in a slash because BuildProp appends the asset's name directly.
constexpr std::string_view PROP_FOLDER = "Prefabs/CharacterSpecialProps/";
/// The still presentation, where props show their alternate set-up.
constexpr std::string_view NAME_EVENT_POPUP = "CharacterNameEventPopup";

}  // namespace

void CharacterCustomization::Describe(TypeBuilder<CharacterCustomization>& type) {
    type.Base<Component>();
}

// The pointer leads into the worn bundle, so don't keep it: OutfitArrived and DeleteSpecialAssets
// destroy that bundle.
const CharacterCustomizationBundle::OutfitInfo* CharacterCustomization::OutfitInfo() const {
    return _characterCustomizationBundle ? &_characterCustomizationBundle->Outfit() : nullptr;
}

// Hides the outfit renderer at once, while body and head keep their old look until the new parts
// arrive. MainMaterialArrived shows it again if the outfit has an extra mesh.
void CharacterCustomization::Customize(const std::string& modelName, int customizedVersion,
                                       Ref<SkinRenderer> bodyRenderer, Ref<SkinRenderer> outfit,
                                       Ref<SkinRenderer> headRenderer, Ref<CharacterRig> rig, bool useSpecialAsset,
                                       bool deleteSpecialAsset, bool forceLOD0, bool async, Callback<> done) {
    if (deleteSpecialAsset) {
        DeleteSpecialAssets();
    }
    outfitRenderer = outfit;
    if (outfitRenderer) {
        outfitRenderer->SetEnabled(false);
    }
    _fitting = {bodyRenderer,       headRenderer, rig,   useSpecialAsset,
                deleteSpecialAsset, forceLOD0,    async, std::move(done)};
    // Both the record and the number must be set before the request goes out, because a
    // synchronous load answers inside the call below.
    const int fitting = ++_fittingNumber;
    // Without the factories nothing is requested: the outfit renderer stays hidden and the done
    // callback is not run.
    if (!Factories::Instance()) {
        return;
    }
    CharacterCustomizationAssetsFactory::GetAssetTemplate(
        modelName, customizedVersion, async, {this, [this, fitting](Ref<CharacterCustomizationBundle> bundle) {
                                                  // An overtaken request still receives its bundle,
                                                  // which nobody else will take, so it is destroyed
                                                  // here.
                                                  if (fitting != _fittingNumber) {
                                                      if (bundle) {
                                                          Destroy(&bundle->Owner());
                                                      }
                                                      return;
                                                  }
                                                  OutfitArrived(bundle);
                                              }});
}

// The number is captured when the material is asked for and compared when it comes. If fitting 5
// asks and a second Customize makes the number 6, the answer for 5 is destroyed and the step it
// was meant for never runs. A missing material is passed on as null, so each step has to cope with
// that.
void CharacterCustomization::RequestMaterial(const CharacterCustomizationBundle::CharacterMaterialInfo& info,
                                             Callback<Ref<Material>> then) {
    const int fitting = _fittingNumber;
    CharacterMaterial::Request(info.TextureName, info.ShaderType, _fitting.forceLOD0, DeviceInfo::PerformanceLevel::Low,
                               _fitting.async, {this, [this, fitting, then](Ref<Material> material) {
                                                    if (fitting != _fittingNumber) {
                                                        // A later outfit has been asked for: this one is nobody's.
                                                        if (material) {
                                                            Destroy(material->MainTexture());
                                                            Destroy(material);
                                                        }
                                                        return;
                                                    }
                                                    then(material);
                                                }});
}

void CharacterCustomization::OutfitArrived(Ref<CharacterCustomizationBundle> bundle) {
    if (!bundle) {
        return;  // The renderers keep what they have, and the outfit stays hidden.
    }
    // Each dressing gets a copy of its own: the one of the outfit before is nobody's now, and would keep its bundle.
    if (_characterCustomizationBundle && _characterCustomizationBundle != bundle) {
        Destroy(&_characterCustomizationBundle->Owner());
    }
    _characterCustomizationBundle = bundle;
    // The previous outfit's materials must go before the first new one is requested; a synchronous
    // answer would otherwise add its material to the lists about to be emptied.
    DestroyMaterials();
    RequestMaterial(bundle->Outfit().MainMaterialInfo, {this, &CharacterCustomization::MainMaterialArrived});
}

// Dresses body and head, then either finishes or hands over to the outfit's own materials. A null
// material leaves the current ones in place, but the meshes are still changed and the chain still
// goes on.
void CharacterCustomization::MainMaterialArrived(Ref<Material> material) {
    if (!_characterCustomizationBundle) {
        return;
    }
    const CharacterCustomizationBundle::OutfitInfo& outfit = _characterCustomizationBundle->Outfit();
    if (material && _fitting.body) {
        _fitting.body->SetSharedMaterial(material);
    }
    const Ref<SkinRenderer> head = _fitting.head;
    if (material && head && head->SharedMesh()) {
        cachedMaterials.push_back(material);
        // One slot for each sub-mesh, and at least one: 3 sub-meshes give 3 slots, a count of 0
        // gives 1.
        const int subMeshes = std::max(1, head->SharedMesh()->SubMeshCount());
        std::vector<Ref<Material>> slots(subMeshes, material);
        headMaterials.insert(headMaterials.end(), slots.begin(), slots.end());
        head->SetSharedMaterials(std::move(slots));
        // The head keeps its own copy for each sub-mesh, so that the eyes can scroll theirs alone.
        for (const Ref<Material>& copy : head->OwnMaterials()) {
            headMaterials.push_back(copy);
        }
    } else if (material) {
        // With no head to dress, the material is still recorded, so that DestroyMaterials finds
        // it.
        cachedMaterials.push_back(material);
    }
    if (outfit.MainMesh && _fitting.body) {
        _fitting.body->SetSharedMesh(outfit.MainMesh);
    }
    if (outfit.ExtraMesh && outfitRenderer) {
        outfitRenderer->SetSharedMesh(outfit.ExtraMesh);
        outfitRenderer->SetEnabled(true);
        if (!outfit.ExtraMaterialInfo.empty()) {
            RequestMaterial(outfit.ExtraMaterialInfo[0], {this, &CharacterCustomization::FirstOutfitMaterialArrived});
            // Finish is left to the material steps, so that the prop and the done callback wait
            // for them.
            return;
        }
    }
    Finish();
}

// Either completes the outfit with one material or keeps this one back until the second comes.
// Entries after the second are not requested.
void CharacterCustomization::FirstOutfitMaterialArrived(Ref<Material> material) {
    if (!_characterCustomizationBundle) {
        return;
    }
    const CharacterCustomizationBundle::OutfitInfo& outfit = _characterCustomizationBundle->Outfit();
    if (material) {
        cachedMaterials.push_back(material);
    }
    if (outfit.ExtraMaterialInfo.size() < 2) {
        if (material) {
            customMaterials.push_back(material);
        }
        DressOutfitRenderer();
        Finish();
        return;
    }
    // It is already in the cached list, so it is destroyed with the rest if another outfit takes
    // over during the wait.
    _firstOutfitMaterial = material;
    RequestMaterial(outfit.ExtraMaterialInfo[1], {this, &CharacterCustomization::SecondOutfitMaterialArrived});
}

void CharacterCustomization::SecondOutfitMaterialArrived(Ref<Material> material) {
    if (!_characterCustomizationBundle) {
        return;
    }
    for (const Ref<Material>& each : {_firstOutfitMaterial, material}) {
        if (each) {
            customMaterials.push_back(each);
        }
    }
    _firstOutfitMaterial = nullptr;
    DressOutfitRenderer();
    Finish();
}

void CharacterCustomization::DressOutfitRenderer() {
    if (outfitRenderer) {
        outfitRenderer->SetSharedMaterials(customMaterials);
    }
}

// The end of each completed chain, whichever branch it took.
void CharacterCustomization::Finish() {
    if (_characterCustomizationBundle && _fitting.rig) {
        BuildProp(_characterCustomizationBundle->Outfit(), *_fitting.rig, _fitting.useSpecialAsset,
                  _fitting.deleteSpecialAsset);
    }
    // Taken out of the record before it runs, so it runs once, and a callback that calls Customize
    // again can store a new record without overwriting itself.
    const Callback<> done = std::exchange(_fitting.done, {});
    if (done) {
        done();
    }
}

// Makes the prop and lets its parts place themselves. A named asset wins over the one referenced
// directly, and if the name fails to load, the reference is not tried.
void CharacterCustomization::BuildProp(const CharacterCustomizationBundle::OutfitInfo& outfit, CharacterRig& rig,
                                       bool useSpecialAsset, bool deleteSpecialAsset) {
    if (!useSpecialAsset || (outfit.SpecialAssetsName.empty() && !outfit.SpecialAsset)) {
        return;
    }
    const std::string popup = Navigation::GetCurrentPopupName();
    Ref<SceneObject> prototype = outfit.SpecialAsset;
    if (!outfit.SpecialAssetsName.empty()) {
        prototype = Resources::Load<SceneObject>(std::string(PROP_FOLDER) + outfit.SpecialAssetsName);
        if (!prototype) {
            QuexDebug::LogErrorFormat("[CharacterCustomization] No prop {0}{1}.", PROP_FOLDER,
                                      outfit.SpecialAssetsName);
            return;
        }
    }
    if (!prototype) {
        return;
    }
    const Ref<SceneObject> instance = Instantiate(prototype);
    // The prop takes the rig's layer, so that whatever selects the character by layer selects the
    // prop too.
    Utility::SetLayerRecursively(instance->Node(), rig.Owner().Layer());
    const std::vector<Ref<CharacterCustomizationProp>> props =
        instance->GetAll<CharacterCustomizationProp>(Reach::Subtree);
    if (const Ref<Transform> mount = rig.AttachPoint1()) {
        mount->SetLocalScale(Vec3(1));
        instance->Node().SetParent(mount, Keep::WorldPlacement);
    }
    bool placedByProp = false;
    for (const Ref<CharacterCustomizationProp>& prop : props) {
        if (!prop) {
            continue;
        }
        // A part on the prop's root places the whole prop; parts further down place just
        // themselves.
        if (&prop->Owner() == instance.Get()) {
            placedByProp = true;
        }
        // Parts may move to other nodes of the rig, where destroying the root would no longer
        // reach them, so each one's object is listed.
        if (deleteSpecialAsset) {
            specialAssets.push_back(&prop->Owner());
        }
        prop->Initialize(rig, popup == NAME_EVENT_POPUP);
    }
    if (placedByProp) {
        return;
    }
    // No part sits on the root, so it is moved from the attach point to the rig's own node. This
    // comes after the parts' Initialize, and parts that have attached themselves elsewhere stay
    // there.
    instance->Node().SetParent(&rig.Node(), Keep::WorldPlacement);
    specialAssets.push_back(instance);
}

// Also drops the worn bundle, so OutfitInfo returns null until another outfit arrives.
void CharacterCustomization::DeleteSpecialAssets() {
    for (const Ref<SceneObject>& asset : specialAssets) {
        if (asset) {
            Destroy(asset);
        }
    }
    specialAssets.clear();
    if (_characterCustomizationBundle) {
        Destroy(&_characterCustomizationBundle->Owner());
        _characterCustomizationBundle = nullptr;
    }
}

// The lists overlap, and copies of a material can share its texture, so one set of pointers
// ensures that each object is destroyed once. The main material on a head with 3 sub-meshes is
// listed 4 times, once as cached and 3 times for the head, yet goes once.
void CharacterCustomization::DestroyMaterials() {
    std::set<const Object*> destroyed;
    for (std::vector<Ref<Material>>* list : {&cachedMaterials, &headMaterials, &customMaterials}) {
        for (const Ref<Material>& material : *list) {
            if (!material || !destroyed.insert(material.Get()).second) {
                continue;
            }
            // The texture is read from the material, so this has to come before the material is
            // destroyed.
            if (const Ref<Texture> texture = material->MainTexture();
                texture && destroyed.insert(texture.Get()).second) {
                Destroy(texture);
            }
            Destroy(material);
        }
        list->clear();
    }
}

void CharacterCustomization::WhenDestroyed() {
    DestroyMaterials();
    if (_characterCustomizationBundle) {
        Destroy(&_characterCustomizationBundle->Owner());
        _characterCustomizationBundle = nullptr;
    }
}

}  // namespace zemlin
