/*
 * Picks, shows and sells one deal a day, with the record in UserSave as the state that its methods
 * share. ResetCurrentFillerDeal writes a new deal there, and UpdateContent and UpdateBuyButton
 * draw whatever the record holds. Setup must run first: until it sets _initiated, WhenEnabled and
 * EachFrame do nothing. From then on EachFrame watches the clock and replaces a deal that is over
 * or no longer of use. OnClick passes the deal to PurchaseHandler, whose success callbacks mark it
 * as bought before they queue the rewards and open the celebration.
 */
#include "ui/menus/store/events/StoreEventFillerContainerSmall.h"

#include <algorithm>

#include "data/catalogues/Characters.h"
#include "data/catalogues/IngameShopItems.h"
#include "data/texts/Strings.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/random/TRandom.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/purchase/PurchaseHandler.h"
#include "save/records/StoreEventFillerDealSaveData.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/animation/UnscaledAnimation.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/rendertextures/CameraSettings.h"
#include "ui/rendertextures/DefaultRenderTextureSetup.h"

namespace zemlin {

ENGINE_REGISTER(StoreEventFillerContainerSmall);

namespace {

// Channels are written as 0 to 255 values scaled to 0 to 1: 0xBB is 187, and 187 / 255 is about
// 0.73.
constexpr Color FILL_TOP{0x00 / 255.0f, 0xBB / 255.0f, 0x9D / 255.0f, 1};
constexpr Color FILL_BOTTOM{0x95 / 255.0f, 0xF5 / 255.0f, 0xCA / 255.0f, 1};
constexpr Color TEXT{0x02 / 255.0f, 0x67 / 255.0f, 0x62 / 255.0f, 1};
constexpr int BOX_TIERS = 2;  ///< The box deal's tier is drawn from these first ones.

// Returns a reference, so a write through it changes the save's own record and is seen by the next
// reader.
StoreEventFillerDealSaveData& Deal() {
    return UserSave::currentStoreFillerDeal();
}

// Empty when the catalogue itself is absent as well as when it gives no item, so callers have one
// case to handle.
std::optional<IngameShopItems::IngameShopItem> ItemOf(IngameShopItemType type) {
    const Ref<IngameShopItems> items = IngameShopItems::instance();
    return items ? items->GetItem(type) : std::nullopt;
}

// The tier comes from the save and the list from the catalogue, so they may not fit each other.
// With values {1, 3}, tier 1 gives 3, while tiers 2 and -1 give 0 instead of reading out of
// bounds.
int AtTier(const std::vector<int>& values, int tier) {
    return tier >= 0 && tier < static_cast<int>(values.size()) ? values[tier] : 0;
}

// Token deals use the first tier throughout: for choosing a character, for the purchase and for
// the reward.
int FirstTokenPayout() {
    const auto tokens = ItemOf(IngameShopItemType::fillercharactertokens);
    return tokens ? AtTier(tokens->payoutAmounts(), 0) : 0;
}

bool IsTokenStillUseful(CharacterId character) {
    return CharacterManager::IsTokenUseful(character, CelebrationReward{}, false);
}

}  // namespace

void StoreEventFillerContainerSmall::Describe(TypeBuilder<StoreEventFillerContainerSmall>& type) {
    type.Base<Component>()
        .Field("_fill", &StoreEventFillerContainerSmall::_fill)
        .Field("_title", &StoreEventFillerContainerSmall::_title)
        .Field("_subtitle", &StoreEventFillerContainerSmall::_subtitle)
        .Field("_modelTexture", &StoreEventFillerContainerSmall::_modelTexture)
        .Field("_starObject", &StoreEventFillerContainerSmall::_starObject)
        .Field("_button", &StoreEventFillerContainerSmall::_button)
        .Field("_buttonLabel", &StoreEventFillerContainerSmall::_buttonLabel)
        .Field("_priceIcon", &StoreEventFillerContainerSmall::_priceIcon)
        .Field("_buttonLayout", &StoreEventFillerContainerSmall::_buttonLayout)
        .Field("_timer", &StoreEventFillerContainerSmall::_timer)
        .Field("_icon", &StoreEventFillerContainerSmall::_icon)
        .Field("_eventSubIcon", &StoreEventFillerContainerSmall::_eventSubIcon)
        .Field("_purchasedIcon", &StoreEventFillerContainerSmall::_purchasedIcon)
        .Field("_zadiTokenPrefab", &StoreEventFillerContainerSmall::_zadiTokenPrefab)
        .Field("_trickyTokenPrefab", &StoreEventFillerContainerSmall::_trickyTokenPrefab)
        .Field("_freshTokenPrefab", &StoreEventFillerContainerSmall::_freshTokenPrefab)
        .Field("_spikeTokenPrefab", &StoreEventFillerContainerSmall::_spikeTokenPrefab)
        .Field("_zivudoTokenPrefab", &StoreEventFillerContainerSmall::_zivudoTokenPrefab)
        .Field("_tokenAnimation", &StoreEventFillerContainerSmall::_tokenAnimation)
        .Field("_mysteryBoxAnimation", &StoreEventFillerContainerSmall::_mysteryBoxAnimation)
        .Field("_mystBoxAnimator", &StoreEventFillerContainerSmall::_mystBoxAnimator)
        .Handler("OnClick", &StoreEventFillerContainerSmall::OnClick);
}

// The start is a midnight, so the deal ends at the next one. At 18:00 on its day 6 hours are left;
// at 00:01 the day after, the result is minus one minute.
Duration StoreEventFillerContainerSmall::TimeLeftOfDeal() {
    return Deal().currentStoreFillerDealStartTime + Duration::Days(1) - CDateTime::Now();
}

// The type is tested first because a box deal leaves an older character in fillerDealTokenType,
// which says nothing about the boxes.
bool StoreEventFillerContainerSmall::DealIsUselessTokens() {
    const StoreEventFillerDealSaveData& deal = Deal();
    return deal.fillerDealType == IngameShopItemType::fillercharactertokens &&
           !IsTokenStillUseful(deal.fillerDealTokenType);
}

void StoreEventFillerContainerSmall::Setup() {
    const Ref<ColorData> colors = ColorData::instance();
    if (_fill) {
        _fill->SetGradient(FILL_TOP, FILL_BOTTOM);
    }
    if (_title) {
        _title->SetColor(TEXT);
        _title->SetEffectColor(colors->lightShadow);
    }
    if (_subtitle) {
        _subtitle->SetColor(TEXT);
        _subtitle->SetEffectColor(colors->white);
    }
    if (_timer) {
        _timer->SetTimerColor(colors->mahogany);
    }
    _timeLeft = TimeLeftOfDeal();
    // Compared with a zero duration: a deal with exactly no time left still counts as running,
    // here and in EachFrame.
    if (_timeLeft < Duration()) {
        ResetCurrentFillerDeal();
    }
    UpdateContent();
    // Set last, so that frames and enables don't touch the cell before its colours and first
    // content are in place.
    _initiated = true;
}

void StoreEventFillerContainerSmall::ResetCurrentFillerDeal() {
    StoreEventFillerDealSaveData& deal = Deal();
    // Copied before the record is overwritten, since deal refers to the save itself. After a box
    // deal this is still the character of the last token deal, because the box branch doesn't
    // change it.
    const CharacterId previous = deal.fillerDealTokenType;
    // Today rather than the current time, so the deal ends at midnight whenever it was drawn: one
    // drawn at 15:00 lasts 9 hours.
    deal.currentStoreFillerDealStartTime = CDateTime::Today();
    deal.currentStoreFillerDealPurchased = false;

    std::vector<CharacterId> candidates;
    if (MysteryBox::AreTokensAvailable()) {
        const int payout = FirstTokenPayout();
        for (const CharacterId character : MysteryBox::TOKEN_REWARD_IDS) {
            // The character must be able to use the whole payout. With a payout of 5, one who
            // needs 3 more tokens is left out and one who needs 5 is in.
            if (CharacterManager::AmountOfUsefulTokens(character) >= payout) {
                candidates.push_back(character);
            }
        }
        // The previous character is dropped only when there is another choice. From two candidates
        // the other one is left; a single candidate stays, even if it repeats.
        if (candidates.size() > 1) {
            std::erase(candidates, previous);
        }
    }
    // Reached when tokens are not available at all or when no character can use a full payout.
    if (candidates.empty()) {
        deal.fillerDealType = IngameShopItemType::fillersupermysterybox;
        deal.fillerDealIndex = TRandom::Range(0, BOX_TIERS);
        return;
    }
    deal.fillerDealType = IngameShopItemType::fillercharactertokens;
    // The upper bound is exclusive: with three candidates the index is 0, 1 or 2. The list can't
    // be empty here, as that case has returned above.
    deal.fillerDealTokenType = candidates[TRandom::Range(0, static_cast<int>(candidates.size()))];
    deal.fillerDealIndex = 0;
}

// The table, not the names, ties characters to prefabs: slick uses _zadiTokenPrefab. It holds
// pointers to the members, so a reference is copied just for the match. A character missing from
// it logs an error and yields an entry without a prefab, so a new token character needs a row
// here.
RenderTextureObject StoreEventFillerContainerSmall::GetCharacterTokenModelPrefab(CharacterId character) const {
    const struct {
        CharacterId character;
        const Ref<SceneObject>* prefab;
    } tokens[] = {
        {CharacterId::slick, &_zadiTokenPrefab},    {CharacterId::tricky, &_trickyTokenPrefab},
        {CharacterId::fresh, &_freshTokenPrefab},   {CharacterId::spike, &_spikeTokenPrefab},
        {CharacterId::zivudo, &_zivudoTokenPrefab},
    };
    RenderTextureObject token;
    for (const auto& entry : tokens) {
        if (entry.character == character) {
            token.name = EnumName(character);
            token.prefab = *entry.prefab;
            token.animationClip = _tokenAnimation;
            return token;
        }
    }
    QuexDebug::LogError(Format("Icon for character {0} is not implemented", character));
    return token;
}

void StoreEventFillerContainerSmall::UpdateContent() {
    const StoreEventFillerDealSaveData& deal = Deal();
    if (_priceIcon) {
        _priceIcon->Owner().SetActive(false);
    }
    SetShown(_purchasedIcon, false);
    SetShown(_icon, false);
    SetShown(_eventSubIcon, false);
    // Must follow the hiding above: it turns the price icon or the purchased icon back on, and
    // hiding afterwards would lose them.
    UpdateBuyButton();

    const auto item = ItemOf(deal.fillerDealType);
    // An item or tier that can't be found gives 0, which then appears in the subtitle.
    const int amount = item ? AtTier(item->payoutAmounts(), deal.fillerDealIndex) : 0;
    std::string subtitle;
    if (deal.fillerDealType == IngameShopItemType::fillersupermysterybox) {
        SetShown(_icon, true);
        // UpdateContent can run again while the boxes are on show; comparing the clips keeps the
        // animation from jumping back to its start.
        if (_mystBoxAnimator && _mysteryBoxAnimation && _mystBoxAnimator->clip() != _mysteryBoxAnimation) {
            _mystBoxAnimator->SetClip(_mysteryBoxAnimation);
            _mystBoxAnimator->SetLoop(true);
            _mystBoxAnimator->StartAnimating(0);
        }
        SetShown(
            _eventSubIcon,
            static_cast<bool>(ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::BiggerJackpot)));
        // The box is the _icon object and not a model, so the render texture gets just the stars.
        ShowModels({_starObject});
        if (_title) {
            _title->SetText(Strings::Get("DAILY_CHALLENGE_SUPER_MYSTERY_BOX"));
        }
        subtitle = Format(Strings::Get("NUMBER_BOXES"), amount);
    } else {
        ShowModels({GetCharacterTokenModelPrefab(deal.fillerDealTokenType), _starObject});
        const auto model = Characters::characterData().find(deal.fillerDealTokenType);
        if (_title && model != Characters::characterData().end()) {
            _title->SetText(Strings::Get(model->second.name));
        }
        subtitle = Format(Strings::Get("NUMBER_TOKENS"), amount);
    }
    if (_subtitle) {
        _subtitle->SetText(subtitle);
    }
}

void StoreEventFillerContainerSmall::ShowModels(std::vector<RenderTextureObject> objects) {
    if (!_modelTexture) {
        return;
    }
    // The old setup lets go of its render texture before a new one is built for the same widget.
    if (_tokenModelRenderTexture) {
        _tokenModelRenderTexture->ReleaseRenderTexture();
    }
    _tokenModelRenderTexture = MakeShared<DefaultRenderTextureSetup>();
    CameraSettings clear;
    // White with an alpha of 0, so the background stays transparent and the cell's fill shows
    // behind the models.
    clear.backgroundColor = {1, 1, 1, 0};
    _tokenModelRenderTexture->Setup(_modelTexture, std::move(objects), clear, true);
}

std::string StoreEventFillerContainerSmall::buttonText() const {
    return _buttonLabel ? _buttonLabel->Text() : std::string();
}

void StoreEventFillerContainerSmall::UpdateBuyButton() {
    const StoreEventFillerDealSaveData& deal = Deal();
    // Tokens that are no longer of use look like a bought deal, so the button can't offer them
    // before EachFrame has replaced the deal.
    if (deal.currentStoreFillerDealPurchased || DealIsUselessTokens()) {
        if (_button) {
            _button->GoToNotAvailableState();
        }
        if (_buttonLabel) {
            _buttonLabel->SetText(Strings::Get("STORE_CELL_PURCHASED"));
        }
        if (_priceIcon) {
            _priceIcon->Owner().SetActive(false);
        }
        SetShown(_purchasedIcon, true);
    } else {
        const auto item = ItemOf(deal.fillerDealType);
        if (_button) {
            _button->GoToNormalState();
        }
        if (_buttonLabel) {
            _buttonLabel->SetText(std::to_string(item ? AtTier(item->prices(), deal.fillerDealIndex) : 0));
        }
        if (_priceIcon) {
            // The icon stands for keys, so a price in another currency, or a missing item, shows
            // without it.
            _priceIcon->Owner().SetActive(item && item->priceType == PurchaseData::UnlockType::Keys);
        }
        SetShown(_purchasedIcon, false);
    }
    // Comes last because the label's text and the icons' visibility, both changed above, affect
    // the layout.
    if (_buttonLayout) {
        _buttonLayout->Align(true);
    }
}

void StoreEventFillerContainerSmall::WhenEnabled() {
    // The first enable may come before Setup. Later ones redraw the button, as the use of the
    // tokens may have changed meanwhile; a deal that is over is left to EachFrame.
    if (_initiated) {
        UpdateBuyButton();
    }
}

void StoreEventFillerContainerSmall::EachFrame() {
    if (!_initiated) {
        return;
    }
    _timeLeft = TimeLeftOfDeal();
    const bool over = _timeLeft < Duration();
    // A bought deal is kept until its time is up, even if its tokens were the last ones needed.
    // Without the purchased test, buying them would bring a new deal the same day.
    if (over || (!Deal().currentStoreFillerDealPurchased && DealIsUselessTokens())) {
        ResetCurrentFillerDeal();
        // The reset moved the start time, so the old negative value would otherwise reach the
        // timer in this frame.
        _timeLeft = TimeLeftOfDeal();
        UpdateContent();
    }
    if (_timer) {
        _timer->SetTimeRemaining(_timeLeft);
    }
}

void StoreEventFillerContainerSmall::OnClick() {
    const StoreEventFillerDealSaveData& deal = Deal();
    // The flag in the save, not the state of the button, is what stops a second purchase of the
    // same deal.
    if (deal.currentStoreFillerDealPurchased) {
        QuexDebug::LogError("Shouldn't be able to purchase currently");
        return;
    }
    if (deal.fillerDealType == IngameShopItemType::fillersupermysterybox) {
        const auto item = ItemOf(deal.fillerDealType);
        // Looked up just as in UpdateContent, so the amount bought is the amount in the subtitle.
        const int amount = item ? AtTier(item->payoutAmounts(), deal.fillerDealIndex) : 0;
        PurchaseHandler::Instance().PurchaseShopItem(deal.fillerDealType, amount, deal.fillerDealIndex,
                                                     {this, &StoreEventFillerContainerSmall::OnBoxesBought},
                                                     {this, &StoreEventFillerContainerSmall::DoNothing});
        return;
    }
    // Tier 0 is fixed here and matches the index that ResetCurrentFillerDeal stores for tokens.
    PurchaseHandler::Instance().PurchaseShopItem(deal.fillerDealType, FirstTokenPayout(), 0,
                                                 {this, &StoreEventFillerContainerSmall::OnTokensBought},
                                                 {this, &StoreEventFillerContainerSmall::DoNothing});
}

void StoreEventFillerContainerSmall::OnBoxesBought(std::vector<std::int64_t> rewardUids) {
    // Set before UpdateContent, which reads the flag to show the deal as purchased.
    Deal().currentStoreFillerDealPurchased = true;
    UpdateContent();
    // One box is rolled for each uid: three uids queue three separate rewards.
    for (const std::int64_t uid : rewardUids) {
        const Shared<CelebrationReward> reward = MysteryBox::Roll(MysteryBoxType::Super);
        reward->CelebrationRewardOrigin = CelebrationRewardOrigin::SuperMysteryBox;
        reward->unlockItemSource = UnlockItemSource::FillerSale;
        reward->quexAnalyticsSource = ObtainableItemSource::IngameCurrencyPurchase;
        // Goes right before the add, so that each reward is queued under its own uid.
        RewardManager::SetNextRewardUid(uid);
        RewardManager::AddRewardToUnlock(reward);
    }
    // Set before the popup opens, since a deal can queue several boxes at once.
    RewardManager::canShowMultipleQueuedCelebrations = true;
    Navigation::PushCelebrationPopup();
}

void StoreEventFillerContainerSmall::OnTokensBought(std::vector<std::int64_t> /*rewardUids*/) {
    Deal().currentStoreFillerDealPurchased = true;
    // The button is enough here: title, token model and amount stay the same after the purchase.
    UpdateBuyButton();
    // Unlike the boxes, the whole payout is a single reward, so the uids are not used.
    const auto reward =
        CelebrationReward::UnlockedItem(CelebrationRewardType::token, FirstTokenPayout(), UnlockItemSource::FillerSale);
    reward->characterId = Deal().fillerDealTokenType;
    reward->quexAnalyticsSource = ObtainableItemSource::IngameCurrencyPurchase;
    RewardManager::AddRewardToUnlock(reward);
    Navigation::PushCelebrationPopup();
}

}  // namespace zemlin
