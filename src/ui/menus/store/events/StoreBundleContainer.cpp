/*
 * Shows a duo promotion as one store cell and turns a press of its button into a purchase, a popup
 * or a change of screen. Setup comes first: it stores the payload, fetches the current promotion
 * and fills the texts, banner, button and model picture from the two. Ownership is asked afresh
 * whenever it is needed, so the price shown and the piece bought or opened follow the same order,
 * characters before boards. EachFrame catches the pair becoming owned by another route, with
 * _isBundleOwned remembering that the button has already been switched.
 */
#include "ui/menus/store/events/StoreBundleContainer.h"

#include <vector>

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
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/StoreLists.h"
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

// Does nothing for a template without that layout.
void Align(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align();
    }
}

/// The first piece of that kind, in the promotion's order, that the player lacks; nothing without a promotion.
template <class Id>
std::optional<Id> FirstMissing(const Ref<DuoPromotion>& duo, Id DuoPromotionEntry::* piece, bool (*owned)(Id)) {
    // The member pointer picks which id of an entry is tested, so one loop serves characters and
    // boards. With the first entry's character owned and the second's not, the loop passes the
    // first and returns the second; with both owned it falls through to nullopt. Entries are
    // dereferenced untested, so the promotion must not hold a null one.
    if (duo) {
        for (const DuoPromotionEntry* entry : duo->AllEntries()) {
            if (!owned(entry->*piece)) {
                return entry->*piece;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void StoreBundleContainer::Describe(TypeBuilder<StoreBundleContainer>& type) {
    // The parts shared with other cells come in through the base. The promotion and the ownership
    // flag are left out because Setup fills them at run time.
    type.Base<StoreEventCell>()
        .Field("_rightLayout", &StoreBundleContainer::_rightLayout)
        .Field("_banner", &StoreBundleContainer::_banner)
        .Field("_bannerLabel", &StoreBundleContainer::_bannerLabel)
        .Field("_bannerLayout", &StoreBundleContainer::_bannerLayout)
        .Handler("OnButtonClicked", &StoreBundleContainer::OnButtonClicked);
}

void StoreBundleContainer::Setup(Ref<StoreEventContainerPayload> payload) {
    // Stored before the test, so a null payload also clears an earlier one, and UpdateButton and
    // OnButtonClicked then do nothing.
    _payload = std::move(payload);
    if (!_payload) {
        return;
    }
    // The result shows in _duoPromotion itself: the steps below test it for null, and without a
    // promotion the texts are set empty and no models are set up.
    PromotionManager::Instance().TryGetCurrentPromotion(_duoPromotion);
    ApplyLook();
    LabelCountdown();
    if (_title) {
        _title->SetText(_duoPromotion ? Strings::Get(_duoPromotion->TitleId()) : std::string());
    }
    if (_description) {
        _description->SetText(_duoPromotion ? Strings::Get(_duoPromotion->SubtitleId()) : std::string());
    }
    ShowBanner();
    // Comes after the title, description and banner have changed, so the layout works from their
    // final state.
    Align(_rightLayout);
    // Taken here so that EachFrame reacts to a change after set-up, not to a pair that was owned
    // from the start.
    _isBundleOwned = IsBundleContentOwned();
    UpdateButton();
    SetupModel();
}

void StoreBundleContainer::ShowBanner() {
    const std::string text = Strings::Get("STORE_BUNDLE_BANNER");
    // The banner is switched before the early return, so an empty text hides it and a later set-up
    // with a text brings it back.
    if (_banner) {
        _banner->Owner().SetActive(!text.empty());
    }
    if (text.empty()) {
        return;
    }
    // Reads _payload untested: Setup has already returned for a null one. Without a look the
    // template's colours stay, but the text is still set.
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
    // The flag needs a promotion, so a cell without one counts as not owned and keeps a button for
    // sale.
    return _duoPromotion && _duoPromotion->IsContentOwned();
}

std::optional<CharacterId> StoreBundleContainer::MissingCharacter() const {
    return FirstMissing(_duoPromotion, &DuoPromotionEntry::characterId, &CharacterManager::IsCharacterOwned);
}

std::optional<BoardId> StoreBundleContainer::MissingBoard() const {
    return FirstMissing(_duoPromotion, &DuoPromotionEntry::boardId, &BoardManager::IsBoardOwned);
}

void StoreBundleContainer::UpdateButton() {
    if (!_payload) {
        return;
    }
    const Shared<ShopEventContainerCellAppearancePayload>& look = _payload->cellAppearancePayload;
    // Ownership is tested before the action, so an owned pair shows the check mark whatever the
    // look says. A payload without a look falls through to the "View" text.
    if (IsBundleContentOwned()) {
        ShowOwned(Strings::Get("STORE_CELL_PURCHASED"));
    } else if (look && look->buttonAction == EventCellButtonAction::Buy) {
        // The price is for one piece, not for the pair. If the player lacks the second character
        // and both boards, the character's price shows first, then the first board's once the
        // character is owned.
        ShowPrice(NextPrice());
    } else {
        ShowForSale(Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW"));
    }
}

// The catalogue's price of the piece that a purchase would buy next.
std::optional<StoreEventCell::Price> StoreBundleContainer::NextPrice() const {
    // Must keep the same order as Buy, or the button would show the price of one piece and buy
    // another. With nothing missing, or without a promotion, the result is nullopt and ShowPrice
    // writes "0".
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        return PriceOf(*character);
    }
    if (const std::optional<BoardId> board = MissingBoard()) {
        return PriceOf(*board);
    }
    return std::nullopt;
}

void StoreBundleContainer::OnButtonClicked() {
    // Without a look there is no action to choose, so the press is ignored.
    if (!_payload || !_payload->cellAppearancePayload) {
        return;
    }
    const ShopEventContainerCellAppearancePayload& look = *_payload->cellAppearancePayload;
    switch (look.buttonAction) {
        case EventCellButtonAction::Buy:
            Buy();
            break;
        case EventCellButtonAction::OpenPopup:
            // An empty name opens nothing and does not lead to a screen either.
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
    // One press asks for one piece. The player presses again for the next, and the button is
    // refreshed in between to show its price.
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        PurchaseHandler::Instance().PurchaseCharacter(*character, 0, -1);
        // The button is refreshed as soon as the call returns, whereas a board waits for its
        // callback in OnBoardBought.
        UpdateButton();
    } else if (const std::optional<BoardId> board = MissingBoard()) {
        // The id is copied into the callback because the optional is gone by the time a later call
        // could arrive, and because MissingBoard would name the next board once this one is owned.
        const BoardId bought = *board;
        PurchaseHandler::Instance().PurchaseHoverboard(bought, {this, [this, bought] { OnBoardBought(bought); }},
                                                       {this, &StoreBundleContainer::DoNothing});
    }
}

void StoreBundleContainer::OnBoardBought(BoardId board) {
    Navigation::ShowUnlockAnimationForHoverboard(board, BoardAbility::None);
    UpdateButton();
}

// The two limited-offer popups show the piece that the player lacks; a popup that the game has no template for leads
// to the screen that sells the piece.
void StoreBundleContainer::OpenPopup(const std::string& popupId) {
    // Tested before anything is set on the popup managers, so a popup that cannot open leaves no
    // character or board behind in them.
    if (!StoreLists::HasPopup(popupId)) {
        RedirectToScreen();
        return;
    }
    if (popupId == LIMITED_CHARACTER_POPUP) {
        // A missing character is looked for on its own here, so this popup falls back to the
        // screen when just boards are lacking.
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
    // Pushed last, after the manager knows which piece to show. A popup of another name is pushed
    // with no preparation.
    Navigation::PushPopup(popupId);
}

void StoreBundleContainer::RedirectToScreen() {
    // Has no effect when nothing is missing or there is no promotion.
    if (const std::optional<CharacterId> character = MissingCharacter()) {
        StoreLists::ShowOnCharacterScreen(*character);
    } else if (const std::optional<BoardId> board = MissingBoard()) {
        StoreLists::ShowOnBoardScreen(*board);
    }
}

void StoreBundleContainer::SetupModel() {
    // Returns without touching _modelSetup, which keeps what it held before.
    if (!_modelTexture || !_duoPromotion) {
        return;
    }
    std::vector<CharacterId> characters;
    std::vector<RenderTextureObject> objects;
    for (const DuoPromotionEntry* entry : _duoPromotion->AllEntries()) {
        // Each entry adds its character and then its board, and the star follows after the loop:
        // two entries give two characters and five objects.
        characters.push_back(entry->characterId);
        objects.push_back({.name = std::string(EnumName(entry->characterId)),
                           .prefab = UIModelController::ModelPrefab(),
                           .position = entry->storeCharacterPosition,
                           .rotation = entry->storeCharacterRotation,
                           .scale = entry->storeCharacterScale,
                           .animationClip = entry->characterAnimation});
        // The enumerator's name is also the last part of the board's resource path, so renaming an
        // enumerator without its asset breaks the load.
        objects.push_back({.name = std::string(EnumName(entry->boardId)),
                           .prefab = Resources::Load<SceneObject>(std::string(HoverboardModelFactory::BoardsPath) +
                                                                  std::string(EnumName(entry->boardId))),
                           .position = entry->storeBoardPosition,
                           .rotation = entry->storeBoardRotation,
                           .scale = entry->storeBoardScale,
                           .animationClip = entry->boardAnimation,
                           .animationDelay = TRandom::Range(0.0f, BOARD_ANIMATION_DELAY_MAX)});
    }
    // Copied rather than moved, so the template's star is still there for another set-up.
    objects.push_back(_starObject);
    const auto setup = MakeShared<CharacterBoardBundleRenderTextureSetup>();
    setup->Setup(std::move(characters), _modelTexture, std::move(objects), ClearBackground(), true);
    // The shared pointer held by the cell keeps the set-up alive after this method returns.
    _modelSetup = setup;
}

void StoreBundleContainer::EachFrame() {
    // The flag is tested before the ownership query, so once the pair is owned the query is no
    // longer made here and the button is not rebuilt every frame.
    if (_payload && !_isBundleOwned && IsBundleContentOwned()) {
        _isBundleOwned = true;
        UpdateButton();
    }
    // Raised even without a payload or promotion, so a listener must cope with duoPromotion()
    // being null.
    onContainerUpdate.Raise(*this);
}

void StoreBundleContainer::WhenEnabled() {
    // Pieces may have been bought elsewhere while the cell was disabled. Before Setup there is no
    // payload and nothing to refresh.
    if (_payload) {
        UpdateButton();
    }
}

}  // namespace zemlin
