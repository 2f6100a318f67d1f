/*
 * Chooses between three looks of a tier marker by switching scene objects on and off. Both public
 * methods set all three objects, so calls may come in any order and nothing of the earlier look
 * stays behind.
 */
#include "meta/awards/display/AwardTierHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {
namespace {

// An unassigned object is skipped, so a marker may lack some parts.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

ENGINE_REGISTER(AwardTierHelper);

void AwardTierHelper::Describe(TypeBuilder<AwardTierHelper>& type) {
    type.Base<Component>()
        .Field("inactiveElementsParent", &AwardTierHelper::inactiveElementsParent)
        .Field("activeElement", &AwardTierHelper::activeElement)
        .Field("inactiveHighlightElement", &AwardTierHelper::inactiveHighlightElement);
}

void AwardTierHelper::TierComplete(bool complete) {
    Show(activeElement, complete);
    Show(inactiveElementsParent, !complete);
    Show(inactiveHighlightElement, false);
}

void AwardTierHelper::TierNextComplete() {
    Show(activeElement, false);
    Show(inactiveElementsParent, false);
    Show(inactiveHighlightElement, true);
}

}  // namespace zemlin
