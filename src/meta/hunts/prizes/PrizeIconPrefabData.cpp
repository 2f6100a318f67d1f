#include "meta/hunts/prizes/PrizeIconPrefabData.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

constinit Ref<PrizeIconPrefabData> loaded;

}  // namespace

ENGINE_REGISTER(PrizeIconPrefabData);

void PrizeIconPrefabData::Describe(TypeBuilder<PrizeIconPrefabData>& type) {
    type.Base<Asset>()
        .Field("_keyIconPrefab", &PrizeIconPrefabData::_keyIconPrefab)
        .Field("_coinIconPrefab", &PrizeIconPrefabData::_coinIconPrefab)
        .Field("_superMysteryBoxIconPrefab", &PrizeIconPrefabData::_superMysteryBoxIconPrefab)
        .Field("_tokenMysteryBoxIconPrefab", &PrizeIconPrefabData::_tokenMysteryBoxIconPrefab)
        .Field("_hoverboardIconPrefab", &PrizeIconPrefabData::_hoverboardIconPrefab)
        .Field("_scoreBoosterIconPrefab", &PrizeIconPrefabData::_scoreBoosterIconPrefab)
        .Field("_headstartIconPrefab", &PrizeIconPrefabData::_headstartIconPrefab)
        .Field("_christmasBoardIconPrefab", &PrizeIconPrefabData::_christmasBoardIconPrefab)
        .Field("_rioBoard2IconPrefab", &PrizeIconPrefabData::_rioBoard2IconPrefab)
        .Field("_northpoleBoard2016IconPrefab", &PrizeIconPrefabData::_northpoleBoard2016IconPrefab)
        .Field("_cherryBoardIconPrefab", &PrizeIconPrefabData::_cherryBoardIconPrefab)
        .Field("_chickyBoardIconPrefab", &PrizeIconPrefabData::_chickyBoardIconPrefab)
        .Field("_eagleBoardIconPrefab", &PrizeIconPrefabData::_eagleBoardIconPrefab);
}

Ref<PrizeIconPrefabData> PrizeIconPrefabData::instance() {
    if (!loaded) {
        loaded = Resources::Load<PrizeIconPrefabData>(RESOURCE_PATH);
    }
    return loaded;
}

Ref<SceneObject> PrizeIconPrefabData::GetPrefab(const WeeklyHuntPrizeData& prize) const {
    const WeeklyHuntPrize kind = WeeklyHuntManager::DeterminePrize(prize);
    const Ref<SceneObject>* picked = nullptr;
    switch (kind) {
        case WeeklyHuntPrize::Key:
            picked = &_keyIconPrefab;
            break;
        case WeeklyHuntPrize::Coin:
            picked = &_coinIconPrefab;
            break;
        case WeeklyHuntPrize::SuperMysteryBox:
            picked = &_superMysteryBoxIconPrefab;
            break;
        case WeeklyHuntPrize::TokenMysteryBox:
            picked = &_tokenMysteryBoxIconPrefab;
            break;
        case WeeklyHuntPrize::Hoverboard:
            picked = &_hoverboardIconPrefab;
            break;
        case WeeklyHuntPrize::ScoreBooster:
            picked = &_scoreBoosterIconPrefab;
            break;
        case WeeklyHuntPrize::Headstart:
            picked = &_headstartIconPrefab;
            break;
        case WeeklyHuntPrize::ChristmasBoard:
            picked = &_christmasBoardIconPrefab;
            break;
        case WeeklyHuntPrize::RioBoard2:
            picked = &_rioBoard2IconPrefab;
            break;
        case WeeklyHuntPrize::NorthpoleBoard2016:
            picked = &_northpoleBoard2016IconPrefab;
            break;
        case WeeklyHuntPrize::CherryBoard:
            picked = &_cherryBoardIconPrefab;
            break;
        case WeeklyHuntPrize::ChickyBoard:
            picked = &_chickyBoardIconPrefab;
            break;
        case WeeklyHuntPrize::EagleBoard:
            picked = &_eagleBoardIconPrefab;
            break;
        case WeeklyHuntPrize::NotAvailable:
            break;
    }
    if (!picked) {
        QuexDebug::LogError(Format("Unable to find icon prefab for prize '{0}'", EnumName(prize.rewardType)));
        return nullptr;
    }
    if (!*picked) {
        QuexDebug::LogError(Format("Prize '{0}' doesn't have a model set", EnumName(kind)));
    }
    return *picked;
}

}  // namespace zemlin
