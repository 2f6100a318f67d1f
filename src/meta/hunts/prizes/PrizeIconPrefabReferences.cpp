#include "meta/hunts/prizes/PrizeIconPrefabReferences.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(PrizeIconPrefabReferences);

void PrizeIconPrefabReferences::PrizeModel::Describe(TypeBuilder<PrizeModel>& type) {
    type.Field("rewardType", &PrizeModel::rewardType).Field("iconPrefab", &PrizeModel::iconPrefab);
}

void PrizeIconPrefabReferences::Describe(TypeBuilder<PrizeIconPrefabReferences>& type) {
    type.Base<Component>().Field("modelReferences", &PrizeIconPrefabReferences::modelReferences);
}

Ref<SceneObject> PrizeIconPrefabReferences::GetPrefab(const WeeklyHuntPrizeData& prize) const {
    const WeeklyHuntPrize kind = WeeklyHuntManager::DeterminePrize(prize);
    for (const PrizeModel& model : modelReferences) {
        if (model.rewardType == kind) {
            if (!model.iconPrefab) {
                QuexDebug::LogError(Format("Prize '{0}' doesn't have a model set", EnumName(kind)), &Owner());
            }
            return model.iconPrefab;
        }
    }
    QuexDebug::LogError(Format("Unable to find icon prefab for prize '{0}'", EnumName(prize.rewardType)));
    return nullptr;
}

}  // namespace zemlin
