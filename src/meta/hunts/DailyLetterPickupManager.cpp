/*
 * Keeps one shared letter and a list of the pickups that show it. A pickup joins through
 * `InitializePickup` and gets the letter at once; `UpdateLetter` later fetches a new one and
 * passes it to the listed pickups.
 */
#include "meta/hunts/DailyLetterPickupManager.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/HierarchyUtility.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/hunts/letters/DailyLetterPickup.h"

namespace zemlin {
namespace {

constexpr const char* OBJECT_NAME = "DailyLetterPickupManager";

constinit Ref<DailyLetterPickupManager> instance;

}  // namespace

ENGINE_REGISTER(DailyLetterPickupManager);

void DailyLetterPickupManager::Describe(TypeBuilder<DailyLetterPickupManager>& type) {
    type.Base<Component>().Field("letter", &DailyLetterPickupManager::letter);
}

Ref<DailyLetterPickupManager> DailyLetterPickupManager::Instance() {
    // Also true once the component has been destroyed, so the next call makes a new one with an
    // empty pickup list.
    if (!instance) {
        SceneObject& object = Scene::Create(OBJECT_NAME);
        instance = object.Add<DailyLetterPickupManager>();
        instance->letter = WordHuntManager::GetNewDailyLetter();
        HierarchyUtility::ReparentByHierarchyPathType(object.Node(), HierarchyPathType::Dynamic, Keep::WorldPlacement);
        HierarchyUtility::SetAsLastSibling(object.Node());
    }
    return instance;
}

void DailyLetterPickupManager::UpdateLetter() {
    letter = WordHuntManager::GetNewDailyLetter();
    NotifyPickups();
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    const Ref<DailyLetterPickup> ref(&pickup);
    // A pickup that initializes again is not listed twice, but still gets the current letter
    // below.
    if (std::find(pickups.begin(), pickups.end(), ref) == pickups.end()) {
        pickups.push_back(ref);
    }
    pickup.SetLetter(letter);
}

void DailyLetterPickupManager::NotifyPickups() {
    for (const Ref<DailyLetterPickup>& pickup : pickups) {
        // Destroyed pickups stay in the list as null references, so each is tested before use.
        if (pickup) {
            pickup->SetLetter(letter);
        }
    }
}

}  // namespace zemlin
