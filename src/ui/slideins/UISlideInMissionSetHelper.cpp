/*
 * Presents one of several rewards on a shared banner: a mystery box, coins or a score multiplier.
 * SetupSlideIn first hides the rewards that an earlier request may have left showing, then picks
 * the headline and the reward from the request's type, aligns the layout and slides in. The coin
 * amount isn't taken from that request: NewCoinAmount writes it to the label beforehand, and
 * SetupSlideIn only shows or hides the label.
 */
#include "ui/slideins/UISlideInMissionSetHelper.h"

#include "data/catalogues/ItemIconSetup.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/missions/MissionsManager.h"
#include "save/facades/PlayerSave.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(UISlideInMissionSetHelper);

void UISlideInMissionSetHelper::Describe(TypeBuilder<UISlideInMissionSetHelper>& type) {
    type.Base<UISlideIn>()
        .Field("line1", &UISlideInMissionSetHelper::line1)
        .Field("lineReward", &UISlideInMissionSetHelper::lineReward)
        .Field("superMysteryBox", &UISlideInMissionSetHelper::superMysteryBox)
        .Field("mysteryBox", &UISlideInMissionSetHelper::mysteryBox)
        .Field("coinIcon", &UISlideInMissionSetHelper::coinIcon)
        .Field("coinLabel", &UISlideInMissionSetHelper::coinLabel)
        .Field("_layout", &UISlideInMissionSetHelper::_layout)
        .Field("_coinLayout", &UISlideInMissionSetHelper::_coinLayout);
}

void UISlideInMissionSetHelper::WhenCreated() {
    // Read once at creation. With a story count of 29 the limit is 30, so in SetupSlideIn 30
    // completed sets still show the multiplier and 31 show the super mystery box.
    _missionsInStoryLineSet = MissionsManager::Instance().missionSetStoryCount() + 1;
}

void UISlideInMissionSetHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    using enum SlideInData::SlideInType;
    Owner().SetActive(true);
    SetShown(lineReward, false);
    SetShown(superMysteryBox, false);
    SetShown(mysteryBox, false);
    const bool coins = slideIn.type == LettersCompleteCoins;
    SetShown(coinIcon, coins);
    SetShown(coinLabel, coins);
    // The coin row is aligned once its parts are shown, and before the outer layout, which is
    // aligned last.
    if (coins && _coinLayout) {
        _coinLayout->Align(true);
    }
    // This headline serves both daily-word rewards; a mission set replaces it further down.
    if (line1) {
        line1->SetText(Strings::Get("DAILY_CHALLENGE_COMPLETE"));
    }
    if (slideIn.type == LettersCompleteMysteryBox) {
        // Any box type but Super shows the ordinary box.
        SetShown(slideIn.mysteryBoxType == MysteryBoxType::Super ? superMysteryBox : mysteryBox, true);
    } else if (slideIn.type == MissionSet) {
        if (PlayerSave::missionSetCompletedCount() > _missionsInStoryLineSet) {
            SetShown(superMysteryBox, true);
        } else {
            SetShown(lineReward, true);
            if (lineReward) {
                lineReward->SetText("x" + std::to_string(ScoreMultiplierInfo::rawMultiplier()));
            }
        }
        if (line1) {
            line1->SetText(Strings::Get("MISSION_SET_COMPLETE"));
        }
    }
    if (_layout) {
        _layout->Align(true);
    }
    SlideIn();
}

void UISlideInMissionSetHelper::NewCoinAmount(int amount) {
    NewCoinAmount(std::to_string(amount));
}

void UISlideInMissionSetHelper::NewCoinAmount(const std::string& amount) {
    // The label is set while the banner's object is active; a banner that is showing must stay so, or it would never
    // slide out and report back, and the queue would hold every later banner for good.
    const bool wasShown = Owner().ActiveSelf();
    Owner().SetActive(true);
    if (coinLabel) {
        coinLabel->SetText(amount);
    }
    if (coinIcon) {
        ItemIconSetup::MakeSpritePixelPerfect(*coinIcon);
    }
    Owner().SetActive(wasShown);
}

}  // namespace zemlin
