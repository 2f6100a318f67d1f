#include "ui/menus/store/events/StoreBundleContainer.h"

#include <vector>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/random/TRandom.h"
#include "meta/events/promotions/DuoPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "presentation/previews/CharacterBoardBundleRenderTextureSetup.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/UIScreenController.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/AlignTimer.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/events/StoreEventCells.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/LimitedCharacterPopupManager.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

ENGINE_REGISTER(StoreBundleContainer);

namespace {

constexpr float BOARD_ANIMATION_DELAY_MAX = 1;  ///< Seconds; the two boards don't move in step.
constexpr char LIMITED_CHARACTER_POPUP[] = "LimitedCharacterPopup";
constexpr char LIMITED_BOARD_POPUP[] = "LimitedBoardPopup";

void Align(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align();
    }
}

}  // namespace

void StoreBundleContainer::Describe(TypeBuilder<StoreBundleContainer>& type) {
    type.Base<Component>()
        .Field("_fill", &StoreBundleContainer::_fill)
        .Field("_title", &StoreBundleContainer::_title)
        .Field("_description", &StoreBundleContainer::_description)
        .Field("_modelTexture", &StoreBundleContainer::_modelTexture)
        .Field("_starObject", &StoreBundleContainer::_starObject)
        .Field("_button", &StoreBundleContainer::_button)
        .Field("_buttonLabel", &StoreBundleContainer::_buttonLabel)
        .Field("_priceIcon", &StoreBundleContainer::_priceIcon)
        .Field("_priceIconFitter", &StoreBundleContainer::_priceIconFitter)
        .Field("_buttonLayout", &StoreBundleContainer::_buttonLayout)
        .Field("_checkMark", &StoreBundleContainer::_checkMark)
        .Field("_timerLabel", &StoreBundleContainer::_timerLabel)
        .Field("_timer", &StoreBundleContainer::_timer)
        .Field("_rightLayout", &StoreBundleContainer::_rightLayout)
        .Field("_banner", &StoreBundleContainer::_banner)
        .Field("_bannerLabel", &StoreBundleContainer::_bannerLabel)
        .Field("_bannerLayout", &StoreBundleContainer::_bannerLayout)
        .Handler("OnButtonClicked", &StoreBundleContainer::OnButtonClicked);
}

std::string StoreBundleContainer::GetPriceTypeIconName(PurchaseData::UnlockType unlockType) {
    return StoreEventCells::GetPriceTypeIconName(unlockType);
}

void StoreBundleContainer::Setup(Ref<StoreEventContainerPayload> payload) {
    _payload = std::move(payload);
    if (!_payload) {
        return;
    }
    PromotionManager::Instance().TryGetCurrentPromotion(_duoPromotion);
    if (_payload->cellAppearancePayload) {
        StoreEventCells::ApplyLook(*_payload->cellAppearancePayload, _fill, _title, _description);
    }
    StoreEventCells::LabelCountdown(_timerLabel, _timer);
    if (_title) {
        _title->SetText(_duoPromotion ? Strings::Get(_duoPromotion->TitleId()) : std::string());
    }
    if (_description) {
        _description->SetText(_duoPromotion ? Strings::Get(_duoPromotion->SubtitleId()) : std::string());
    }
    ShowBanner();
    Align(_rightLayout);
    _isBundleOwned = IsBundleContentOwned();
    UpdateButton();
    SetupModel();
}

void StoreBundleContainer::ShowBanner() {
    const std::string text = Strings::Get("STORE_BUNDLE_BANNER");
    if (_banner) {
        _banner->Owner().SetActive(!text.empty());
    }
    if (text.empty()) {
        return;
    }
    if (const Shared<ShopEventContainerCellAppearancePayload>& look = _payload->cellAppearancePayload) {
        if (_banner) {
            _banner->SetGradient(look->bannerColorTop, look->bannerColorBottom);
        }
        if (_bannerLabel) {
            _bannerLabel->SetColor(look->bannerTextColor);
        }
    }
    if (_bannerLabel) {
        _bannerLabel->SetText(text);
        _bannerLabel->SetEffectColor(ColorData::instance()->shadow);
    }
    Align(_bannerLayout);
}

bool StoreBundleContainer::IsBundleContentOwned() const {
    return _duoPromotion && _duoPromotion->IsContentOwned();
}

std::optional<CharacterId> StoreBundleContainer::MissingCharacter() const {
    if (_duoPromotion) {
        for (const DuoPromotionEntry* entry : _duoPromotion->AllEntries()) {
            if (!CharacterManager::IsCharacterOwned(entry->characterId)) {
                return entry->characterId;
            }
        }
    }
    return std::nullopt;
}

std::optional<BoardId> StoreBundleContainer::MissingBoard() const {
    if (_duoPromotion) {
        for (const DuoPromotionEntry* entry : _duoPromotion->AllEntries()) {
            if (!BoardManager::IsBoardOwned(entry->boardId)) {
                return entry->boardId;
            }
        }
    }
    return std::nullopt;
}

std::string StoreBundleContainer::buttonText() const {
    return _buttonLabel ? std::string(_buttonLabel->Text()) : std::string();
}

void StoreBundleContainer::UpdateButton() {
    if (!_payload) {
        return;
    }
    StoreEventCells::ShowPriceIcon(_priceIcon, _priceIconFitter, std::nullopt);
    const bool owned = IsBundleContentOwned();
    if (_checkMark) {
        _checkMark->SetActive(owned);
    }
    std::string label;
    if (owned) {
        label = Strings::Get("STORE_CELL_PURCHASED");
        if (_button) {
            _button->GoToNotAvailableState();
        }
    } else {
        if (_button) {
            _button->GoToNormalState();
        }
        const Shared<ShopEventContainerCellAppearancePayload>& look = _payload->cellAppearancePayload;
        if (look && look->buttonAction == EventCellButtonAction::Buy) {
            label = std::to_string(LookUpPrice());
            StoreEventCells::ShowPriceIcon(_priceIcon, _priceIconFitter, _priceType);
        } else {
            label = Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW");
        }
    }
    if (_buttonLabel) {
        _buttonLabel->SetText(label);
    }
    if (_buttonLayout) {
        _buttonLayout->Align(true);
    }
}

// The catalogue's price of the piece that a purchase would buy next; it also notes the currency that pays it.
int StoreBundleContainer::LookUpPrice() {
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        const auto model = Characters::characterData().find(*character);
        if (model != Characters::characterData().end()) {
            _priceType = model->second.unlockType;
            return model->second.Price;
        }
    } else if (const std::optional<BoardId> board = MissingBoard()) {
        const auto entry = Boards::boardData().find(*board);
        if (entry != Boards::boardData().end()) {
            _priceType = entry->second.unlockType;
            return entry->second.price;
        }
    }
    return 0;
}

void StoreBundleContainer::OnButtonClicked() {
    if (!_payload || !_payload->cellAppearancePayload) {
        return;
    }
    const ShopEventContainerCellAppearancePayload& look = *_payload->cellAppearancePayload;
    switch (look.buttonAction) {
        case EventCellButtonAction::Buy:
            Buy();
            break;
        case EventCellButtonAction::OpenPopup:
            if (!look.popupID.empty()) {
                OpenPopup(look.popupID);
            }
            break;
        case EventCellButtonAction::RedirectToScreen:
            RedirectToScreen();
            break;
    }
}

void StoreBundleContainer::Buy() {
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        PurchaseHandler::Instance().PurchaseCharacter(*character, 0, -1);
        UpdateButton();
    } else if (const std::optional<BoardId> board = MissingBoard()) {
        const BoardId bought = *board;
        PurchaseHandler::Instance().PurchaseHoverboard(bought, {this, [this, bought] { OnBoardBought(bought); }},
                                                       {this, &StoreBundleContainer::DoNothing});
    }
}

void StoreBundleContainer::OnBoardBought(BoardId board) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ShowUnlockAnimationForHoverboard(board, BoardAbility::None);
    }
    UpdateButton();
}

// The two limited-offer popups show the piece that the player lacks; a popup that the game has no template for leads
// to the screen that sells the piece.
void StoreBundleContainer::OpenPopup(const std::string& popupId) {
    if (!StoreLists::HasPopup(popupId)) {
        RedirectToScreen();
        return;
    }
    if (popupId == LIMITED_CHARACTER_POPUP) {
        const std::optional<CharacterId> character = MissingCharacter();
        if (!character) {
            RedirectToScreen();
            return;
        }
        LimitedCharacterPopupManager& offer = LimitedCharacterPopupManager::Instance();
        offer.SetCurrentCharacter(*character);
        offer.currentThemeIndex = 0;
    } else if (popupId == LIMITED_BOARD_POPUP) {
        const std::optional<BoardId> board = MissingBoard();
        if (!board) {
            RedirectToScreen();
            return;
        }
        LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(*board);
    }
    StoreLists::PushPopup(popupId);
}

void StoreBundleContainer::RedirectToScreen() {
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        StoreLists::ShowOnCharacterScreen(*character);
    } else if (const std::optional<BoardId> board = MissingBoard()) {
        StoreLists::ShowOnBoardScreen(*board);
    }
}

void StoreBundleContainer::SetupModel() {
    if (!_modelTexture || !_duoPromotion) {
        return;
    }
    std::vector<CharacterId> characters;
    std::vector<RenderTextureObject> objects;
    for (const DuoPromotionEntry* entry : _duoPromotion->AllEntries()) {
        characters.push_back(entry->characterId);
        objects.push_back({.name = std::string(EnumName(entry->characterId)),
                           .prefab = UIModelController::ModelPrefab(),
                           .position = entry->storeCharacterPosition,
                           .rotation = entry->storeCharacterRotation,
                           .scale = entry->storeCharacterScale,
                           .animationClip = entry->characterAnimation});
        objects.push_back({.name = std::string(EnumName(entry->boardId)),
                           .prefab = Resources::Load<SceneObject>(std::string(HoverboardModelFactory::BoardsPath) +
                                                                  std::string(EnumName(entry->boardId))),
                           .position = entry->storeBoardPosition,
                           .rotation = entry->storeBoardRotation,
                           .scale = entry->storeBoardScale,
                           .animationClip = entry->boardAnimation,
                           .animationDelay = TRandom::Range(0.0f, BOARD_ANIMATION_DELAY_MAX)});
    }
    objects.push_back(_starObject);
    const auto setup = MakeShared<CharacterBoardBundleRenderTextureSetup>();
    setup->Setup(std::move(characters), _modelTexture, std::move(objects), StoreEventCells::ClearBackground(), true);
    _modelSetup = setup;
}

void StoreBundleContainer::SetTimeRemaining(Duration timeLeft) {
    StoreEventCells::ShowTimeRemaining(_timer, timeLeft);
}

void StoreBundleContainer::EachFrame() {
    if (_payload && !_isBundleOwned && IsBundleContentOwned()) {
        _isBundleOwned = true;
        UpdateButton();
    }
    onContainerUpdate.Raise(*this);
}

void StoreBundleContainer::WhenEnabled() {
    if (_payload) {
        UpdateButton();
    }
}

}  // namespace zemlin
