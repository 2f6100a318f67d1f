/*
 * Fills the popups that list what a mystery box can hold, and the popup that sells the token box.
 * `PrizePopup::Init` does the shared work and takes its rows from each box's `Lines`, so those
 * classes mainly supply labels, keys and amounts. The jackpot popups add a block that switches
 * between the usual sum and a raised one, worked out again on show, when an event starts or
 * finishes, and on return to the application. The token box popup reads from the save whether the
 * box is still free each time it lays out its button. Its purchase closes it, queues the reward
 * and only then opens the celebration.
 */
#include "ui/popups/prizes/PrizePopups.h"

#include <cmath>

#include "analytics/Flurry.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/catalogues/Upgrades.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Utility.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/MysteryBox.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/UserSave.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/Layout.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

ENGINE_REGISTER(PrizePopup);
ENGINE_REGISTER(JackpotPrizePopup);
ENGINE_REGISTER(PrizeMBPopup);
ENGINE_REGISTER(PrizeSMBPopup);
ENGINE_REGISTER(PrizeMMBPopup);
ENGINE_REGISTER(TokenMysteryBoxPrizesPopup);
ENGINE_REGISTER(TokenMysteryBoxPopup);

namespace {

// The two sizes are shared by `PrizePopup` and `TokenMysteryBoxPrizesPopup`, so a change here
// alters both headings alike.
constexpr int TITLE_FONT_SIZE = 23;
constexpr int SUBTITLE_FONT_SIZE = 17;
constexpr Vec2 SHADOW_DISTANCE{1, 1};

/// Over a celebration the top bar stays away, and the popup with it.
bool TopBarShowsOverPrizes() {
    return !Navigation::IsPopupInQueue(UIScreens::CELEBRATION_POPUP);
}

// The number is turned into display text first and then placed into the translated sentence, so
// the key's text needs a place for it.
std::string Amount(const char* key, int amount) {
    return Format(Strings::Get(key), Utility::NumberToStringFormat(amount));
}

Ref<ColorData> Palette() {
    return ColorData::instance();
}

/// Draws the set-up's models over the popup's own background, which shows through the camera's clear white.
void SetupClearRenderTexture(const Shared<DefaultRenderTextureSetup>& setup) {
    // The set-up is optional; without one the popup simply comes up without the rendered models.
    if (!setup) {
        return;
    }
    CameraSettings clear;
    clear.backgroundColor = {1, 1, 1, 0};
    setup->Setup(clear, true);
}

}  // namespace

void PrizePopup::Describe(TypeBuilder<PrizePopup>& type) {
    type.Base<UIPopup>()
        .Field("_titleLabel", &PrizePopup::_titleLabel)
        .Field("_subtitleLabel", &PrizePopup::_subtitleLabel)
        .Field("_subtitleLayout", &PrizePopup::_subtitleLayout)
        .Field("_rareLabel", &PrizePopup::_rareLabel)
        .Field("_keyLabel", &PrizePopup::_keyLabel)
        .Field("_commonLabel", &PrizePopup::_commonLabel);
}

float PrizePopup::screenOffset() const {
    // The offset makes room for the top bar, so it drops to 0 when the bar is away.
    return ShouldShowTopBar() ? DEFAULT_OFFSET_POPUP : 0;
}

bool PrizePopup::ShouldShowTopBar() const {
    return TopBarShowsOverPrizes();
}

// Runs for each box that derives from this class and fills only the labels that are set. Colours
// need the palette, but texts and font sizes are applied without it.
void PrizePopup::Init() {
    const Ref<ColorData> colors = Palette();
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("PRIZE_POPUP_TITLE"));
        _titleLabel->SetFontSize(TITLE_FONT_SIZE);
        if (colors) {
            _titleLabel->SetColor(colors->midnight);
        }
    }
    if (_subtitleLabel) {
        _subtitleLabel->SetText(Strings::Get(SubtitleKey()));
        _subtitleLabel->SetFontSize(SUBTITLE_FONT_SIZE);
        if (colors) {
            _subtitleLabel->SetColor(colors->peacock);
        }
    }
    // Once more on the next frame, when the label has printed its new text.
    if (_subtitleLayout) {
        _subtitleLayout->Align();
    }
    // The order of the rows has no effect on the screen, since each row names the label it fills.
    // A row whose label is unset is skipped.
    for (const Line& line : Lines()) {
        if (const Ref<Label>& label = line.label) {
            // Tests whether an amount is present, not whether it is zero. The row for 10 boards
            // goes through `Amount`, while a category heading with empty braces is formatted with
            // no argument.
            label->SetText(line.amount ? Amount(line.key, *line.amount) : Format(Strings::Get(line.key)));
        }
    }
}

// Empty braces mark a row whose text carries no number. The jackpot isn't listed, because
// `SetJackpotLabels` fills it according to the running event.
std::vector<PrizePopup::Line> PrizeMBPopup::Lines() const {
    return {{_rareLabel, "PRIZE_POPUP_CATEGORY_RARE", {}},
            {_keyLabel, "PRIZE_POPUP_REWARD_KEY_SINGULAR", {}},
            {_scoreBoosterLabel, "PRIZE_POPUP_REWARD_SCORE_BOOSTER_PLURAL", {}},
            {_trophiesLabel, "PRIZE_POPUP_REWARD_TROPHIES", {}},
            {_amountOfCoinsLabel, "PRIZE_POPUP_REWARD_COINS", 5000},
            {_specialLabel, "PRIZE_POPUP_CATEGORY_SPECIAL", {}},
            {_headstartsLabel, "PRIZE_POPUP_REWARD_HEADSTARTS", {}},
            {_upToBoardsLabel, "PRIZE_POPUP_REWARD_UP_TO_BOARDS", 10},
            {_upToCoinsLabel, "PRIZE_POPUP_REWARD_UP_TO_COINS", 2500},
            {_commonLabel, "PRIZE_POPUP_CATEGORY_COMMON", {}}};
}

// Shares most keys with the normal box but has larger figures: 50000 coins against 5000, up to 20
// boards against 10, and up to 8000 coins against 2500. The figures are only shown here, so they
// have to be kept in line by hand with what the box gives.
std::vector<PrizePopup::Line> PrizeSMBPopup::Lines() const {
    return {{_rareLabel, "PRIZE_POPUP_CATEGORY_RARE", {}},
            {_keyLabel, "PRIZE_POPUP_REWARD_KEY_PLURAL", {}},
            {_scoreLabel, "PRIZE_POPUP_REWARD_SCORE_BOOSTER_PLURAL", {}},
            {_trophiesLabel, "PRIZE_POPUP_REWARD_TROPHIES", {}},
            {_amountOfCoinsLabel, "PRIZE_POPUP_REWARD_COINS", 50000},
            {_specialLabel, "PRIZE_POPUP_CATEGORY_SPECIAL", {}},
            {_headstartsLabel, "PRIZE_POPUP_REWARD_HEADSTARTS", {}},
            {_upToBoardsLabel, "PRIZE_POPUP_REWARD_UP_TO_BOARDS", 20},
            {_coinsLabel, "PRIZE_POPUP_REWARD_UP_TO_COINS", 8000},
            {_commonLabel, "PRIZE_POPUP_CATEGORY_COMMON", {}}};
}

// This box derives straight from `PrizePopup`, so it has no jackpot block, no special category and
// no handlers for events.
std::vector<PrizePopup::Line> PrizeMMBPopup::Lines() const {
    return {{_rareLabel, "PRIZE_POPUP_CATEGORY_RARE", {}},
            {_keyLabel, "PRIZE_POPUP_REWARD_UP_TO_KEYS", 2},
            {_scoreBoosterLabel, "PRIZE_POPUP_REWARD_SCORE_BOOSTER_SINGULAR", {}},
            {_boardsLabel, "PRIZE_POPUP_REWARD_UP_TO_BOARDS", 3},
            {_coinsLabel, "PRIZE_POPUP_REWARD_UP_TO_COINS", 200},
            {_commonLabel, "PRIZE_POPUP_CATEGORY_COMMON", {}}};
}

// Decides which raised jackpot `SetJackpotLabels` asks `MysteryBox` for; the super box answers
// with its own type below.
MysteryBoxType PrizeMBPopup::BoxType() const {
    return MysteryBoxType::Normal;
}

MysteryBoxType PrizeSMBPopup::BoxType() const {
    return MysteryBoxType::Super;
}

// Registers only what this class adds, as the base brings in the shared labels. The default and
// the mega elements are two separate groups, of which `SetJackpotLabels` shows one at a time.
void JackpotPrizePopup::Describe(TypeBuilder<JackpotPrizePopup>& type) {
    type.Base<PrizePopup>()
        .Field("_trophiesLabel", &JackpotPrizePopup::_trophiesLabel)
        .Field("_amountOfCoinsLabel", &JackpotPrizePopup::_amountOfCoinsLabel)
        .Field("_specialLabel", &JackpotPrizePopup::_specialLabel)
        .Field("_headstartsLabel", &JackpotPrizePopup::_headstartsLabel)
        .Field("_upToBoardsLabel", &JackpotPrizePopup::_upToBoardsLabel)
        .Field("_defaultJackpotElements", &JackpotPrizePopup::_defaultJackpotElements)
        .Field("_jackpotLabel", &JackpotPrizePopup::_jackpotLabel)
        .Field("_coinsTitleLabel", &JackpotPrizePopup::_coinsTitleLabel)
        .Field("_defaultJackpotLayout", &JackpotPrizePopup::_defaultJackpotLayout)
        .Field("_megaJackpotElements", &JackpotPrizePopup::_megaJackpotElements)
        .Field("_newJackpotTitleLabel", &JackpotPrizePopup::_newJackpotTitleLabel)
        .Field("_oldJackpotLabel", &JackpotPrizePopup::_oldJackpotLabel)
        .Field("_newJackpotLabel", &JackpotPrizePopup::_newJackpotLabel)
        .Field("_megaJackpotLayout", &JackpotPrizePopup::_megaJackpotLayout)
        .Field("_lineThrough", &JackpotPrizePopup::_lineThrough)
        .Field("_lineThroughShadow", &JackpotPrizePopup::_lineThroughShadow);
}

void PrizeMBPopup::Describe(TypeBuilder<PrizeMBPopup>& type) {
    type.Base<JackpotPrizePopup>()
        .Field("_scoreBoosterLabel", &PrizeMBPopup::_scoreBoosterLabel)
        .Field("_upToCoinsLabel", &PrizeMBPopup::_upToCoinsLabel);
}

void PrizeSMBPopup::Describe(TypeBuilder<PrizeSMBPopup>& type) {
    type.Base<JackpotPrizePopup>()
        .Field("_scoreLabel", &PrizeSMBPopup::_scoreLabel)
        .Field("_coinsLabel", &PrizeSMBPopup::_coinsLabel)
        .Field("_superLabel", &PrizeSMBPopup::_superLabel)
        .Field("_newSuperTitleLabel", &PrizeSMBPopup::_newSuperTitleLabel);
}

// Names `PrizePopup` as its base, in line with the class itself; the jackpot fields must not be
// expected on this popup.
void PrizeMMBPopup::Describe(TypeBuilder<PrizeMMBPopup>& type) {
    type.Base<PrizePopup>()
        .Field("_scoreBoosterLabel", &PrizeMMBPopup::_scoreBoosterLabel)
        .Field("_boardsLabel", &PrizeMMBPopup::_boardsLabel)
        .Field("_coinsLabel", &PrizeMMBPopup::_coinsLabel);
}

// The base fills the shared rows first. The title set here carries no amount; outside a
// bigger-jackpot event, `SetJackpotLabels` writes the same label again with the usual sum when the
// popup is shown.
void PrizeSMBPopup::Init() {
    JackpotPrizePopup::Init();
    if (_coinsTitleLabel) {
        _coinsTitleLabel->SetText(Strings::Get("PRIZE_POPUP_REWARD_JACKPOT_COINS"));
    }
}

void JackpotPrizePopup::Show() {
    // Called once directly, since the handlers below report only later changes and an event may
    // already be running.
    SetJackpotLabels();
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &JackpotPrizePopup::SetJackpotLabels);
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &JackpotPrizePopup::SetJackpotLabels);
    // An event can begin or end while the application is in the background, so the labels are
    // worked out again on return.
    UIScreenEvents::OnApplicationResumed.Add(this, &JackpotPrizePopup::SetJackpotLabels);
}

// Takes away each handler that Show added. One left behind would keep updating a hidden popup, and
// the next Show would add it again.
void JackpotPrizePopup::Hide() {
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &JackpotPrizePopup::SetJackpotLabels);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &JackpotPrizePopup::SetJackpotLabels);
    UIScreenEvents::OnApplicationResumed.Remove(this, &JackpotPrizePopup::SetJackpotLabels);
}

void JackpotPrizePopup::SetJackpotLabels() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    // The event's type is tested here, so an active event of another kind leaves the usual jackpot
    // on view, as does having no event at all.
    const bool mega = event && event->GetEventType() == ZTEventType::BiggerJackpot;
    // The two groups get opposite states, so one jackpot is visible at a time, even when an event
    // ends while the popup is open.
    SetShown(_defaultJackpotElements, !mega);
    SetShown(_megaJackpotElements, mega);
    if (!mega) {
        if (_coinsTitleLabel) {
            _coinsTitleLabel->SetText(Amount("PRIZE_POPUP_REWARD_JACKPOT_COINS", UsualJackpot()));
        }
        if (_jackpotLabel) {
            _jackpotLabel->SetText(Strings::Get("PRIZE_POPUP_CATEGORY_JACKPOT"));
        }
        // The label comes from a method and may be null, in which case the box shows no such
        // heading.
        if (const Ref<Label> super = SuperLabel()) {
            super->SetText(Strings::Get("PRIZE_POPUP_CATEGORY_SUPER"));
        }
        // Aligned after the texts are set, because their widths decide the places. The return then
        // skips the strike, which belongs to the mega group.
        Align(_defaultJackpotLayout);
        return;
    }
    if (_newJackpotTitleLabel) {
        _newJackpotTitleLabel->SetText(Strings::Get("PRIZE_POPUP_CATEGORY_JACKPOT"));
    }
    if (const Ref<Label> super = NewSuperTitleLabel()) {
        super->SetText(Strings::Get("PRIZE_POPUP_CATEGORY_SUPER"));
    }
    // The usual sum stays visible beside the raised one, and the strike below crosses it out.
    if (_oldJackpotLabel) {
        _oldJackpotLabel->SetText(Amount("PRIZE_POPUP_REWARD_JACKPOT_COINS", UsualJackpot()));
    }
    if (_newJackpotLabel) {
        _newJackpotLabel->SetText(
            Amount("PRIZE_POPUP_REWARD_JACKPOT_COINS", MysteryBox::GetMegaJackpotAmount(BoxType())));
    }
    // Comes before the strike is placed, since aligning may move the old amount whose position the
    // strike copies.
    Align(_megaJackpotLayout);
    if (!_oldJackpotLabel) {
        return;
    }
    // The strike goes right across the old amount's printed text.
    const int width = static_cast<int>(std::ceil(_oldJackpotLabel->PrintedSize().x)) + LINETHROUGH_WIDTH_PADDING;
    const float y = _oldJackpotLabel->Node().LocalPosition().y;
    // The strike and its shadow get the same width and differ only in height. With the label at y
    // 40, the strike lies at 40 and the shadow at 40 plus `LINETHROUGH_Y_OFFSET`; x and z stay as
    // they were laid out.
    for (const auto& [line, dy] :
         {std::pair{_lineThrough, 0.0f}, std::pair{_lineThroughShadow, LINETHROUGH_Y_OFFSET}}) {
        if (line) {
            line->SetWidth(width);
            Vec3 at = line->Node().LocalPosition();
            at.y = y + dy;
            line->Node().SetLocalPosition(at);
        }
    }
}

void TokenMysteryBoxPrizesPopup::Describe(TypeBuilder<TokenMysteryBoxPrizesPopup>& type) {
    type.Base<UIPopup>()
        .Field("_titleLabel", &TokenMysteryBoxPrizesPopup::_titleLabel)
        .Field("_subTitleLabel", &TokenMysteryBoxPrizesPopup::_subTitleLabel)
        .Field("_subtitleLayout", &TokenMysteryBoxPrizesPopup::_subtitleLayout)
        .Field("_descriptionLabel", &TokenMysteryBoxPrizesPopup::_descriptionLabel)
        .Field("_gradientBackground", &TokenMysteryBoxPrizesPopup::_gradientBackground)
        .Field("_bottomBackground", &TokenMysteryBoxPrizesPopup::_bottomBackground)
        .Field("_stripes", &TokenMysteryBoxPrizesPopup::_stripes)
        .Field("_starParticleRenderTextureSetup", &TokenMysteryBoxPrizesPopup::_starParticleRenderTextureSetup);
}

// Repeats the rule of `PrizePopup`, because this class derives from `UIPopup` directly and
// inherits none of it.
float TokenMysteryBoxPrizesPopup::screenOffset() const {
    return ShouldShowTopBar() ? DEFAULT_OFFSET_POPUP : 0;
}

bool TokenMysteryBoxPrizesPopup::ShouldShowTopBar() const {
    return TopBarShowsOverPrizes();
}

void TokenMysteryBoxPrizesPopup::Init() {
    SetupTexts();
    SetupColors();
    SetupRenderTexture();
}

void TokenMysteryBoxPrizesPopup::SetupTexts() {
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("PRIZE_POPUP_TITLE"));
    }
    if (_subTitleLabel) {
        _subTitleLabel->SetText(Strings::Get("TOKEN_MYSTERY_BOX_PRIZES_POPUP_SUBTITLE"));
    }
    // Follows the subtitle's text, whose width the layout has to take into account.
    Align(_subtitleLayout);
    if (_descriptionLabel) {
        _descriptionLabel->SetText(Strings::Get("TOKEN_MYSTERY_BOX_DESCRIPTION"));
    }
}

void TokenMysteryBoxPrizesPopup::SetupColors() {
    const Ref<ColorData> colors = Palette();
    // Without a palette this whole step is passed over, font sizes and the description's shadow
    // included; the texts from `SetupTexts` still stand.
    if (!colors) {
        return;
    }
    if (_titleLabel) {
        _titleLabel->SetColor(colors->midnight);
        _titleLabel->SetFontSize(TITLE_FONT_SIZE);
    }
    if (_subTitleLabel) {
        _subTitleLabel->SetColor(colors->peacock);
        _subTitleLabel->SetFontSize(SUBTITLE_FONT_SIZE);
    }
    if (_descriptionLabel) {
        _descriptionLabel->SetColor(colors->pit);
        // The effect, its distance and its colour go together: the kind alone would leave the
        // shadow with whatever distance and colour the label had before.
        _descriptionLabel->SetEffect(TextEffect::Shadow);
        _descriptionLabel->SetEffectDistance(SHADOW_DISTANCE);
        _descriptionLabel->SetEffectColor(colors->turquoise);
    }
    if (_gradientBackground) {
        _gradientBackground->SetHasGradient(true);
        _gradientBackground->SetGradientTop(colors->teal);
        _gradientBackground->SetGradientBottom(colors->turquoise);
    }
    for (const Ref<Sprite>& stripe : _stripes) {
        // Single entries of the list may be unset, so each stripe is tested by itself.
        if (stripe) {
            stripe->SetColor(colors->stripeColor);
        }
    }
    if (_bottomBackground) {
        _bottomBackground->SetColor(colors->push);
    }
}

void TokenMysteryBoxPrizesPopup::SetupRenderTexture() {
    SetupClearRenderTexture(_starParticleRenderTextureSetup);
}

void TokenMysteryBoxPopup::Describe(TypeBuilder<TokenMysteryBoxPopup>& type) {
    type.Base<UIPopup>()
        .Field("_titleLabel", &TokenMysteryBoxPopup::_titleLabel)
        .Field("_descriptionLabel", &TokenMysteryBoxPopup::_descriptionLabel)
        .Field("_freeSticker", &TokenMysteryBoxPopup::_freeSticker)
        .Field("_freeStickerLabel", &TokenMysteryBoxPopup::_freeStickerLabel)
        .Field("_buttonLabel", &TokenMysteryBoxPopup::_buttonLabel)
        .Field("_buttonKeyIcon", &TokenMysteryBoxPopup::_buttonKeyIcon)
        .Field("_buttonLabelSpacer", &TokenMysteryBoxPopup::_buttonLabelSpacer)
        .Field("_buttonLayout", &TokenMysteryBoxPopup::_buttonLayout)
        .Field("_bg", &TokenMysteryBoxPopup::_bg)
        .Field("_stripes", &TokenMysteryBoxPopup::_stripes)
        .Field("_tokenBoxRenderSetup", &TokenMysteryBoxPopup::_tokenBoxRenderSetup)
        .Field("_tokenMysteryBoxPrefab", &TokenMysteryBoxPopup::_tokenMysteryBoxPrefab)
        .Field("_tokenSpinnerPrefab", &TokenMysteryBoxPopup::_tokenSpinnerPrefab)
        .Field("_tokenMysteryBox", &TokenMysteryBoxPopup::_tokenMysteryBox)
        .Field("_tokenIcons", &TokenMysteryBoxPopup::_tokenIcons)
        .Handler("OnPurchaseButtonClicked", &TokenMysteryBoxPopup::OnPurchaseButtonClicked);
}

// The price is 0 until the save records that the free box was received, and after that the
// upgrade's price from tier 0. An upgrade missing from the catalogue also gives 0, so a price of 0
// alone doesn't prove that the box is free; `RefreshLayout` asks the save instead.
int TokenMysteryBoxPopup::Price() {
    if (!UserSave::hasUserRecievedFreeTokenMysteryBox()) {
        return 0;
    }
    const auto& upgrades = Upgrades::upgrades();
    const auto found = upgrades.find(UpgradeType::tokenmysterybox);
    return found == upgrades.end() ? 0 : found->second.GetPriceToIncreaseTier(0);
}

void TokenMysteryBoxPopup::Init() {
    // The anchors are brought up to date before any text is laid out. Inactive objects are
    // included because parts such as the sticker and the key icon are switched on and off later.
    for (const Ref<AnchoredRect>& rect : Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
        rect->UpdateAnchors();
    }
    SetupTexts();
    SetupColors();
    // Comes last, because it measures the button's content and may replace the text that
    // `SetupTexts` gave it. The render texture isn't set up here but on each Show.
    RefreshLayout();
}

void TokenMysteryBoxPopup::SetupTexts() {
    if (_titleLabel) {
        _titleLabel->SetText(Strings::Get("TOKEN_MYSTERY_BOX_NAME"));
    }
    if (_descriptionLabel) {
        _descriptionLabel->SetText(Strings::Get("TOKEN_MYSTERY_BOX_DESCRIPTION"));
        _descriptionLabel->SetEffect(TextEffect::Shadow);
        _descriptionLabel->SetEffectDistance(SHADOW_DISTANCE);
    }
    if (_freeStickerLabel) {
        _freeStickerLabel->SetText(Strings::Get("FREE"));
    }
    if (_buttonLabel) {
        // Holds only until `RefreshLayout` runs, which puts the price here once the free box has
        // been received.
        _buttonLabel->SetText(Strings::Get("TOKEN_MYSTERY_BOX_OPEN_BOX"));
        _buttonLabel->SetEffect(TextEffect::Shadow);
        _buttonLabel->SetEffectDistance(SHADOW_DISTANCE);
    }
}

void TokenMysteryBoxPopup::SetupColors() {
    const Ref<ColorData> colors = Palette();
    if (!colors) {
        return;
    }
    if (_bg) {
        _bg->SetHasGradient(true);
        _bg->SetGradientTop(colors->teal);
        _bg->SetGradientBottom(colors->turquoise);
    }
    if (_titleLabel) {
        _titleLabel->SetColor(colors->midnight);
    }
    if (_descriptionLabel) {
        _descriptionLabel->SetColor(colors->pit);
        _descriptionLabel->SetEffectColor(colors->turquoise);
    }
    // The sticker is a plain scene object, so its sprite has to be looked up, and either of the
    // two may be missing.
    if (const Ref<Sprite> sticker = _freeSticker ? _freeSticker->Get<Sprite>() : nullptr) {
        sticker->SetColor(colors->grape);
    }
    if (_freeStickerLabel) {
        _freeStickerLabel->SetColor(colors->grass);
    }
    if (_buttonLabel) {
        _buttonLabel->SetColor(colors->white);
        _buttonLabel->SetEffectColor(colors->shadow);
    }
}

void TokenMysteryBoxPopup::SetupRenderTexture() {
    SetupClearRenderTexture(_tokenBoxRenderSetup);
}

void TokenMysteryBoxPopup::RefreshLayout() {
    // All five parts are needed together. If one is unset nothing is touched, so the button can't
    // end up with a price but no key icon, or with a free sticker beside a price.
    if (!_buttonKeyIcon || !_buttonLabelSpacer || !_buttonLabel || !_freeSticker || !_buttonLayout) {
        return;
    }
    const bool paid = UserSave::hasUserRecievedFreeTokenMysteryBox();
    _buttonKeyIcon->SetActive(paid);
    _buttonLabelSpacer->SetActive(paid);
    // Once the free box has been received, a price of 3 gives the key icon, the spacer and "3",
    // with no sticker. Before that, the icon and spacer are off, the text is the one for opening,
    // and the sticker is on.
    _buttonLabel->SetText(paid ? std::to_string(Price()) : Strings::Get("TOKEN_MYSTERY_BOX_OPEN_BOX"));
    _freeSticker->SetActive(!paid);
    // Runs after the switches and the text, since the icon, the spacer and the label's width all
    // shift the content.
    _buttonLayout->Align(true);
}

void TokenMysteryBoxPopup::Show() {
    SetupRenderTexture();
    RefreshLayout();
    // A box that is still free is logged with a cost of "0".
    Flurry::LogEventWithAParameter("Character token pop-up", "BoxCost", std::to_string(Price()));
}

void TokenMysteryBoxPopup::LoseFocus() {
    // The sticker is hidden while the popup lacks focus; `GainFocus` brings it back if it still
    // applies.
    SetShown(_freeSticker, false);
}

void TokenMysteryBoxPopup::GainFocus() {
    // Starts from hidden and lets `RefreshLayout` decide, because the free box may have been
    // received in the meantime. If a part of the button is unset, that call returns early and the
    // sticker stays hidden.
    SetShown(_freeSticker, false);
    RefreshLayout();
}

void TokenMysteryBoxPopup::OnPurchaseButtonClicked() {
    // The tap itself changes nothing on screen; closing the popup and giving the reward wait for
    // `OnPurchased`.
    PurchaseHandler::Instance().PurchaseUpgrade(UpgradeType::tokenmysterybox,
                                                {this, &TokenMysteryBoxPopup::OnPurchased}, {});
}

void TokenMysteryBoxPopup::OnPurchased() {
    // The purchase answers through a callback, by which time the navigation may no longer exist;
    // then neither the reward nor the log entry below is made.
    if (!Navigation::IsInstanced()) {
        return;
    }
    // Has to be set before the close that it applies to. The celebration follows straight away, so
    // this closing isn't the end of the popups.
    Navigation::SetIgnoreLastPopupClosed(true);
    Navigation::ClosePopup();
    // Queued before the celebration popup is pushed, so the reward is already there when the
    // celebration opens.
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::TokenMysteryBox,
                                     ObtainableItemSource::IngameCurrencyPurchase, {}, std::nullopt);
    Navigation::PushCelebrationPopup();
    Flurry::LogEventWithAParameter("Character Token Box Opened", "ScreenName", screenName);
}

}  // namespace zemlin
