// Paying a revealed reward, and the double-up that pays its extra after a video.

#include <optional>
#include <string>

#include "analytics/Flurry.h"
#include "data/catalogues/Trophies.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/SuperMysteryBoxEffect.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/CharacterManager.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/celebration/CelebrationPopup.h"
#include "ui/celebration/CelebrationPopupLabelTemplate.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

namespace {

using Origin = CelebrationRewardOrigin;

constexpr Color WHITE{1, 1, 1, 1};
// Suffix for analytics sources, put straight after what is already there with no separator: an id
// of "shop" adds "Fromshop".
constexpr char FROM[] = "From{0}";

}  // namespace

// Credits the reward by its type, then takes it from the queue, saves and clears the jackpot flag.
// Nothing here waits, so a routine that calls it has the whole payout behind it on the next line.
// The double-up passes allowRemove as false, since the first payout dealt with the queue, and
// isMultipliedReward as true.
void CelebrationPopup::PayoutReward(Shared<CelebrationReward> reward, bool allowRemove, bool isMultipliedReward) {
    switch (reward->rewardType) {
        case CelebrationRewardType::coins:
            // Switched off before the balance rises, because both callers go on to count the coins
            // up with CountUpCoins.
            if (_coinboxSizer) {
                _coinboxSizer->SetUpdateAutomatically(false);
            }
            InventorySave::IncreaseCoins(reward->amount, GetCelebrationRewardSource(*reward));
            MissionsManager::Instance().PlayerDidThis(MissionTarget::EarnCoin, reward->amount);
            // IsJackpot stands first, so it also raises the flag for a multiplied payout; the flag
            // is cleared at the end of this method. The second test keeps one jackpot from being
            // counted twice when its extra is paid.
            if (IsJackpot(*reward) && !isMultipliedReward) {
                StatTools::IncrementValue(Stat::TotalJackpotsWon);
                StatTools::IncrementValue(Stat::JackpotsWon);
            }
            break;
        case CelebrationRewardType::powerup:
            InventorySave::IncreaseAmount(reward->upgradeType, reward->amount);
            break;
        // Both event parameters carry the amount after a semicolon, so three tokens append ";3" to
        // the character's name and to the origin's name.
        case CelebrationRewardType::token: {
            CharacterManager::CollectToken(reward->characterId, reward->amount);
            const std::string amount = ";" + std::to_string(reward->amount);
            Flurry::LogEventWithSeveralParameters(
                "Character Token Obtained",
                Flurry::Parameters{{"TokenInfo", std::string(EnumName(reward->characterId)) + amount},
                                   {"Source", std::string(EnumName(reward->CelebrationRewardOrigin)) + amount}});
            break;
        }
        case CelebrationRewardType::trophy:
            Trophies::OldTrophySpawned(reward->trophyType);
            break;
        case CelebrationRewardType::keys:
            InventorySave::IncreaseKeys(reward->amount, GetCelebrationRewardSource(*reward));
            break;
        case CelebrationRewardType::topRun:
            // The flag goes up before the payout call, so it is already set while Navigation
            // handles the reward.
            Navigation::SetJustPaidOutTopRun(true);
            Navigation::PayoutCelebrationReward(reward);
            break;
        default:
            break;  // Boards, characters and scores were given before they were celebrated.
    }
    if (allowRemove) {
        RewardManager::RewardPaidOut(reward);
    }
    // The payout and the reward's leaving the queue reach the file together.
    SaveManager::Save();
    // IsJackpot raises this flag but does not lower it. Left up, it would make PlacePrize give the
    // next prize the jackpot pose.
    _isRewardingJackpot = false;
}

// Builds the source in up to three parts: the origin's name, the analytics id and the unlock
// source. An absent or empty id leaves the origin's name alone.
std::string CelebrationPopup::GetCelebrationRewardSource(const CelebrationReward& reward) {
    std::string source(EnumName(reward.CelebrationRewardOrigin));
    if (reward.tarvoAnalyticsSourceId && !reward.tarvoAnalyticsSourceId->empty()) {
        switch (reward.CelebrationRewardOrigin) {
            case Origin::MysteryBox:
            case Origin::SuperMysteryBox:
            case Origin::MysteryBoxMini:
            case Origin::TokenMysteryBox:
                // For these four boxes the id tells where the box came from, so it is added: the
                // origin's name followed by "From" and the id.
                source += Format(FROM, *reward.tarvoAnalyticsSourceId);
                break;
            // Everywhere else the id replaces the origin's name. The weekly challenge boxes take
            // this path too.
            default:
                source = *reward.tarvoAnalyticsSourceId;
                break;
        }
    }
    // Added after the id has been handled, so it follows whichever text was chosen above.
    if (reward.unlockItemSource != UnlockItemSource::NotSet) {
        source += Format(FROM, EnumName(reward.unlockItemSource));
    }
    return source;
}

// Compares coins with the limit of their box and changes nothing, unlike IsJackpot. An amount
// equal to the limit counts. Origins not listed here, such as the mini and token boxes, give no
// jackpot whatever the amount.
bool CelebrationPopup::IsJackpotAmount(const CelebrationReward& reward) {
    if (reward.rewardType != CelebrationRewardType::coins) {
        return false;
    }
    switch (reward.CelebrationRewardOrigin) {
        case Origin::MysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
            return reward.amount >= JACKPOT_THRESHOLD_NORMAL;
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::CharacterEventSuperMysteryBox:
            return reward.amount >= JACKPOT_THRESHOLD_SUPER;
        default:
            return false;
    }
}

// More than a question: a yes also raises _isRewardingJackpot, which PlacePrize and _ShowReward
// read after the prize is chosen. A no leaves the flag as it was. Use IsJackpotAmount where only
// the answer is wanted.
bool CelebrationPopup::IsJackpot(const CelebrationReward& reward) {
    if (!IsJackpotAmount(reward)) {
        return false;
    }
    _isRewardingJackpot = true;
    return true;
}

// The double-up.

void CelebrationPopup::MultiplyCoins() {
    // _ShowReward fills both fields when the multiply button accepts the offer. With either one
    // empty no routine starts.
    if (_rewardToMultiply && _rewardTemplate) {
        StartRoutine(MultiplyCoins_Routine(_rewardToMultiply, _rewardTemplate));
    }
}

void CelebrationPopup::MultiplyKeys() {
    if (_rewardToMultiply && _rewardTemplate) {
        StartRoutine(MultiplyKeys_Routine(_rewardToMultiply, _rewardTemplate));
    }
}

void CelebrationPopup::MultiplyTokens() {
    if (_rewardToMultiply && _rewardTemplate) {
        StartRoutine(MultiplyTokens_Routine(_rewardToMultiply, _rewardTemplate));
    }
}

void CelebrationPopup::MultiplyPowerups() {
    if (_rewardToMultiply && _rewardTemplate) {
        StartRoutine(MultiplyPowerups_Routine(_rewardToMultiply, _rewardTemplate));
    }
}

// The part shared by all double-ups. It blocks continuing, pays the extra, and changes the text
// and background once the flash has reached white. It returns with the continue control still off,
// so each caller has to end with FinishMultiply.
Routine CelebrationPopup::Initial_Generic_Multiply_Routine(Shared<CelebrationReward> reward,
                                                           Ref<CelebrationPopupLabelTemplate> text) {
    SetShown(_weeklyHuntTopTitle, false);
    ResetBackgroundToNormal();
    // Before the flash: a tap during it must neither close the popup nor lose the extra that the video won.
    SetContinueControl(false);
    const int own = reward->amount;
    // The reward itself was paid at its reveal, so only the difference is due: 50 at a multiplier
    // of 2 gives 50 * (2 - 1) = 50, at 3 it gives 100. A multiplier of 1 gives 0 and skips the
    // payout.
    const int extra = own * (static_cast<int>(MysteryBox::GetMultiplierForReward(*reward)) - 1);
    // A token extra that completes an outfit unlocks it as it is paid, and the next outfit's count would then take the
    // line's place: the doubled line is read before, with the extra to come.
    std::optional<std::string> tokenProgress;
    if (reward->rewardType == CelebrationRewardType::token) {
        tokenProgress = CelebrationPopupLabelTemplate::TokenProgressText(reward->characterId, extra);
    }
    if (extra > 0) {
        // PayoutReward reads the amount from the reward, so the extra is lent to it for the call.
        // The reward's own amount is back before the first wait below, and the text, the listeners
        // and the calling routines all read that one.
        reward->amount = extra;
        PayoutReward(reward, false, true);
        reward->amount = own;
    }
    if (_flashEffectSprite) {
        _flashEffectSprite->SetColor(EFFECT_INITIAL_COLOR);
        // Waited for, so the label, text and background change while the flash is white.
        co_await AnimateEffectColor(_flashEffectSprite, EFFECT_INITIAL_COLOR, WHITE, 4, false);
    }
    if (_tapToStartLabel) {
        // Made invisible before its text changes; FinishMultiply fades it in again.
        _tapToStartLabel->SetAlpha(0);
        _tapToStartLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_CONTINUE));
    }
    if (text) {
        text->SetupMultiply(*reward, tokenProgress);
    }
    if (backgroundTexture) {
        backgroundTexture->SetTexture(awardsBackground);
    }
    // Raised after the payout and the new text, with the reward holding its own amount again.
    OnRewardMultiplied.Raise(reward);
    const Ref<Transform> glowNode = GlowEffect ? Ref<Transform>(&GlowEffect->Node()) : Ref<Transform>();
    StartRoutine(AnimateMaterialColor(GlowMaterial(), 1.5f, WHITE));
    // 270,000 degrees in 3000 seconds is a steady 90 degrees a second, long enough to outlast the
    // player's wait.
    StartRoutine(RotateSceneObject(glowNode, 3000, {0, 0, -270'000}));
    if (_superMysteryBoxEffect) {
        _superMysteryBoxEffect->StartEffect();
    }
    if (_flashEffectSprite) {
        // Not waited for: the flash fades while the caller already counts or scales the label.
        StartRoutine(
            AnimateEffectColor(_flashEffectSprite, _flashEffectSprite->GetColor(), EFFECT_INITIAL_COLOR, 0.4f, false));
    }
}

// Ends a double-up. Pass playSound as false when the routine has started the multiply sound
// itself, or it would be heard twice.
Routine CelebrationPopup::FinishMultiply(bool playSound) {
    if (playSound) {
        StartRoutine(PlaySoundDelayed(_multiplyRewardClip, 0, MULTIPLY_SFX_VOLUME));
    }
    if (_tapToStartLabel) {
        StartRoutine(AnimateAlpha(_tapToStartLabel, 0.5f, TAP_TO_START_ALPHA));
    }
    // Gives back the control that Initial_Generic_Multiply_Routine took away.
    SetContinueControl(true);
    // Nothing here waits; this statement is what makes the method a routine that callers can
    // await.
    co_return;
}

Routine CelebrationPopup::MultiplyCoins_Routine(Shared<CelebrationReward> reward,
                                                Ref<CelebrationPopupLabelTemplate> text) {
    // Read before the shared part pays the extra, so the count starts from the balance without it.
    const int balance = InventorySave::coins();
    co_await Initial_Generic_Multiply_Routine(reward, text);
    const int amount = reward->amount;
    // With 50 coins and a multiplier of 2, amount is 50 and multiplied is 100. Both go to
    // CountUpCoins, where the first reveal passes 0 in place of amount.
    const int multiplied = amount * static_cast<int>(MysteryBox::GetMultiplierForReward(*reward));
    const float countTime = CalcCoinCountTime(multiplied, amount, 0.5f);
    // Started ahead of the count with the count's length as its delay, because the next line does
    // not return until the count is over.
    StartRoutine(PlaySoundDelayed(_multiplyRewardClip, countTime, MULTIPLY_SFX_VOLUME));
    co_await CountUpCoins(balance, multiplied, text, IsMegaJackpotLook(*reward), amount, 0.5f, true);
    if (text && text->doubleUpItemLabel) {
        co_await TweenScaleUpDown(Ref<SceneObject>(&text->doubleUpItemLabel->Owner()));
    }
    co_await FinishMultiply(false);
}

Routine CelebrationPopup::MultiplyKeys_Routine(Shared<CelebrationReward> reward,
                                               Ref<CelebrationPopupLabelTemplate> text) {
    co_await Initial_Generic_Multiply_Routine(reward, text);
    // Keys have no count to wait for, so the sound starts without delay.
    StartRoutine(PlaySoundDelayed(_multiplyRewardClip, 0, MULTIPLY_SFX_VOLUME));
    if (text && text->doubleUpItemLabel) {
        co_await TweenScaleUpDown(Ref<SceneObject>(&text->doubleUpItemLabel->Owner()));
    }
    co_await FinishMultiply(false);
}

Routine CelebrationPopup::MultiplyPowerups_Routine(Shared<CelebrationReward> reward,
                                                   Ref<CelebrationPopupLabelTemplate> text) {
    // The steps are the same as for keys; what differs by type is settled in PayoutReward and
    // SetupMultiply.
    co_await MultiplyKeys_Routine(reward, text);
}

Routine CelebrationPopup::MultiplyTokens_Routine(Shared<CelebrationReward> reward,
                                                 Ref<CelebrationPopupLabelTemplate> text) {
    co_await Initial_Generic_Multiply_Routine(reward, text);
    // Paying tokens reports nothing to the missions. SetupRewardText reported the revealed tokens,
    // so the double-up makes a report of its own.
    MissionsManager::Instance().PlayerDidThis(MissionTarget::Tokens, reward->amount);
    // The extra is paid by now, so the counter shows it.
    ShowTokenCounter(*reward, 0);
    // Has to follow ShowTokenCounter, which puts the counter back at its resting place and sets
    // the count that decides its width.
    PlaceTokenCounterBesideCoinBox();
    if (text && text->doubleUpItemLabel) {
        co_await TweenScaleUpDown(Ref<SceneObject>(&text->doubleUpItemLabel->Owner()));
    }
    // No sound has been started in this routine, so the ending plays it.
    co_await FinishMultiply(true);
}

}  // namespace zemlin
