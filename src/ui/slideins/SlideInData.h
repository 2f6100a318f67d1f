#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Enum.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

struct SlideIn;

/// The banners' templates, one for each banner component, and their two sounds. Loaded once from
/// "Info/SlideInData".
class SlideInData : public Asset {
public:
    static void Describe(TypeBuilder<SlideInData>& type);

    // clang-format off
    ENGINE_NESTED_ENUM(SlideInType,
        TopRunTimer = 0,
        Mission = 1,
        MissionSet = 2,
        Letters = 3,
        LettersCompleteMysteryBox = 4,
        LettersCompleteCoins = 5,
        ErrorMessage = 7,
        WeeklyHunt = 8,
        OfferWall = 9,
        VideoPayout = 10,
        Brag = 11,
        Awards = 12,
        Facebook = 13,
        CharacterEventWord = 14,
        CharacterEventWordReward = 15,
        CloudSave = 19,
        CloudSaveMessage = 20,
        Text = 21);
    // clang-format on

    /// None while the resource is missing.
    static Ref<SlideInData> instance();

    /// The plain sound, or the fanfare for good news.
    const AudioClipInfo& GetSlideInSound(const SlideIn& slideIn) const;
    /// The first template whose root carries a component of that type; none, logged, when there is none.
    Ref<SceneObject> GetPrefab(const Type& bannerType) const;
    /// A copy of that template under `parent`; none without one.
    Ref<SceneObject> InstantiateSlideIn(const Type& bannerType, Ref<Transform> parent) const;

private:
    std::vector<Ref<SceneObject>> _slideInPrefabs;
    AudioClipInfo _slideInSound;
    AudioClipInfo _slideInFanfare;
};

}  // namespace zemlin
