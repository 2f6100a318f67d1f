#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntPrizeData.h"

namespace zemlin {

/// A screen's own choice of prize icons, by kind.
class PrizeIconPrefabReferences : public Component {
public:
    struct PrizeModel {
        static void Describe(TypeBuilder<PrizeModel>& type);

        WeeklyHuntPrize rewardType = WeeklyHuntPrize::NotAvailable;
        Ref<SceneObject> iconPrefab;
    };

    static void Describe(TypeBuilder<PrizeIconPrefabReferences>& type);

    /// The first entry of the prize's kind; none, logged, without one.
    Ref<SceneObject> GetPrefab(const WeeklyHuntPrizeData& prize) const;

    std::vector<PrizeModel> modelReferences;
};

}  // namespace zemlin
