#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntPrizeData.h"

namespace zemlin {

/// The flat icon of each kind of weekly-hunt prize, for the in-run counter, the banner, the celebration and the page.
class PrizeIconPrefabData : public Asset {
public:
    static void Describe(TypeBuilder<PrizeIconPrefabData>& type);

    static constexpr const char* RESOURCE_PATH = "Info/PrizeIconPrefabData";

    /// Loaded on first use, and again if the copy held is gone.
    static Ref<PrizeIconPrefabData> instance();

    /// None for a prize without an icon, which is logged.
    Ref<SceneObject> GetPrefab(const WeeklyHuntPrizeData& prize) const;

    Ref<SceneObject> _keyIconPrefab;
    Ref<SceneObject> _coinIconPrefab;
    Ref<SceneObject> _superMysteryBoxIconPrefab;
    Ref<SceneObject> _tokenMysteryBoxIconPrefab;
    Ref<SceneObject> _hoverboardIconPrefab;
    Ref<SceneObject> _scoreBoosterIconPrefab;
    Ref<SceneObject> _headstartIconPrefab;
    Ref<SceneObject> _christmasBoardIconPrefab;
    Ref<SceneObject> _rioBoard2IconPrefab;
    Ref<SceneObject> _northpoleBoard2016IconPrefab;
    Ref<SceneObject> _cherryBoardIconPrefab;
    Ref<SceneObject> _chickyBoardIconPrefab;
    Ref<SceneObject> _eagleBoardIconPrefab;
};

}  // namespace zemlin
