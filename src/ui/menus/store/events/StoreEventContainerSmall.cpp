/*
 * Fills one store cell from its payload and sends a press of its button to a purchase, a popup or
 * a catalogue screen. Setup stores the payload, then passes it through look, texts, theme rows,
 * button and model in turn. Ownership is asked of the managers whenever the button is drawn and is
 * not cached, so an unlock event or a finished board purchase just runs Setup again with the same
 * payload. Helpers such as ShowThemes, IsOwned and SetupModel read _payload unchecked and need a
 * non-null one.
 */
#include "ui/menus/store/events/StoreEventContainerSmall.h"

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/frames/Timer.h"
#include "foundation/random/TRandom.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/previews/CharacterRenderTextureSetup.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/Navigation.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/LimitedCharacterPopupManager.h"
#include "ui/rendertextures/BoardRenderTextureSetup.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

ENGINE_REGISTER(StoreEventThemeRow);
ENGINE_REGISTER(StoreEventContainerSmall);

namespace {

constexpr float THEME_ICON_FIT_DELAY = 0.1f;    ///< Seconds, once the theme rows have their size.
constexpr float BOARD_ANIMATION_DELAY_MAX = 1;  ///< Seconds; boards side by side don't move in step.
// Both ids are compared with the look's popupID to decide which popup manager must be told about
// the deal before the popup opens.
constexpr char LIMITED_CHARACTER_POPUP[] = "LimitedCharacterPopup";
constexpr char LIMITED_BOARD_POPUP[] = "LimitedBoardPopup";

}  // namespace

void StoreEventThemeRow::Describe(TypeBuilder<StoreEventThemeRow>& type) {
    type.Field("title", &StoreEventThemeRow::title)
        .Field("background", &StoreEventThemeRow::background)
        .Field("icon", &StoreEventThemeRow::icon)
        .Field("checkMark", &StoreEventThemeRow::checkMark)
        .Field("iconFitter", &StoreEventThemeRow::iconFitter);
}

// OnButtonClicked is bound by name here and has no caller in this class, so the string and the
// method must stay paired.
void StoreEventContainerSmall::Describe(TypeBuilder<StoreEventContainerSmall>& type) {
    type.Base<StoreEventCell>()
        .Field("_themeParent", &StoreEventContainerSmall::_themeParent)
        .Field("_themeLayout", &StoreEventContainerSmall::_themeLayout)
        .Field("_rightLayout", &StoreEventContainerSmall::_rightLayout)
        .Field("_themeRow1", &StoreEventContainerSmall::_themeRow1)
        .Field("_themeRow2", &StoreEventContainerSmall::_themeRow2)
        .Field("_wideCell", &StoreEventContainerSmall::_wideCell)
        .Handler("OnButtonClicked", &StoreEventContainerSmall::OnButtonClicked);
}

void StoreEventContainerSmall::Setup(Ref<StoreEventContainerPayload> payload) {
    // The parameter is a copy, so the refresh paths can pass _payload itself: it is copied in and
    // then moved back. A null payload is stored too, which makes later button updates and frames
    // do nothing, while the widgets keep their last look.
    _payload = std::move(payload);
    if (!_payload) {
        return;
    }
    ApplyLook();
    ColorThemeRows();
    LabelCountdown();
    if (_payload->useCharacter && _payload->character) {
        // An id that the catalogue doesn't hold leaves the title and description as they were; the
        // button and model are still set below.
        const auto model = Characters::characterData().find(_payload->character->charID);
        if (model != Characters::characterData().end()) {
            if (_title) {
                _title->SetText(Strings::Get(model->second.name));
            }
            if (_wideCell && _description) {
                _description->SetText(Strings::Get(model->second.characterLimitedDescription));
            }
        }
    } else if (!_payload->useCharacter && _payload->board) {
        const auto board = Boards::boardData().find(_payload->board->boardID);
        if (board != Boards::boardData().end()) {
            if (_title) {
                _title->SetText(Strings::Get(board->second.name));
            }
            if (_wideCell && _description) {
                _description->SetText(Strings::Get(board->second.limitedDescription));
            }
        }
    }
    if (_wideCell) {
        ShowThemes();
    }
    UpdateButton();
    SetupModel();
}

// Needs both row titles: if one is missing, neither is coloured. The colours come from the look
// alone, so this can run before ShowThemes fills in the texts.
void StoreEventContainerSmall::ColorThemeRows() {
    const Shared<ShopEventContainerCellAppearancePayload>& look = _payload->cellAppearancePayload;
    if (look && _themeRow1.title && _themeRow2.title) {
        for (const StoreEventThemeRow* row : {&_themeRow1, &_themeRow2}) {
            row->title->SetColor(look->boardThemeColor);
            row->title->SetEffectColor(look->boardThemeEffectColor);
        }
    }
}

void StoreEventContainerSmall::ShowThemes() {
    // A bundle flag without a board counts as no bundle, so the theme block is hidden and the
    // board is not dereferenced below.
    const bool bundle = _payload->isBoardBundle && _payload->board;
    if (_themeParent) {
        _themeParent->SetActive(bundle);
    }
    if (bundle) {
        const BoardId board = _payload->board->boardID;
        const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
        const StoreEventThemeRow* rows[] = {&_themeRow1, &_themeRow2};
        for (std::size_t index = 0; index < std::size(rows); ++index) {
            const StoreEventThemeRow& row = *rows[index];
            // Themes fill the rows in list order. With one theme, index 0 fills _themeRow1 and
            // index 1 is skipped because 1 >= 1; a null list skips both rows. A third theme would
            // get no row, though IsHoverboardThemesOwned would still count it.
            if (!themes || index >= themes->size()) {
                continue;
            }
            const HoverboardThemes::HoverboardTheme& theme = (*themes)[index];
            if (row.icon) {
                row.icon->SetSpriteName(theme.iconName);
                row.icon->SetColor(theme.buttonIconColor.ToColor());
            }
            if (row.background) {
                row.background->SetColor(theme.buttonBgColor.ToColor());
            }
            if (row.title) {
                row.title->SetText(Strings::Get(theme.title));
            }
            if (row.checkMark) {
                row.checkMark->SetActive(BoardManager::IsThemeOwned(board, theme.identifier));
            }
        }
        // The sprites have just been swapped and the layouts are aligned below, so fitting the
        // icons waits for a later frame instead of using sizes from before those changes.
        Timer::ExecuteWithDelay(THEME_ICON_FIT_DELAY, {this, &StoreEventContainerSmall::FitThemeIcons});
        if (_themeLayout) {
            _themeLayout->Align(true);
        }
    }
    // Runs with or without a bundle, because _themeParent may have just been switched on or off,
    // and comes last so that it sees the new texts and the aligned rows.
    if (_rightLayout) {
        _rightLayout->Align();
    }
}

void StoreEventContainerSmall::FitThemeIcons() {
    for (const StoreEventThemeRow* row : {&_themeRow1, &_themeRow2}) {
        if (row->iconFitter) {
            row->iconFitter->FitNow();
        }
    }
}

bool StoreEventContainerSmall::IsHoverboardThemesOwned() const {
    if (!_payload || !_payload->board) {
        return true;
    }
    const BoardId board = _payload->board->boardID;
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    // No list and an empty list give the same answer: with no theme to miss, the set is complete.
    if (!themes) {
        return true;
    }
    for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
        if (!BoardManager::IsThemeOwned(board, theme.identifier)) {
            return false;
        }
    }
    return true;
}

// For a bundle the themes decide, not the board. A player who has the board and one of its two
// themes gets false here, which lets UpdateButton offer the upgrade. Callers must check _payload
// first.
bool StoreEventContainerSmall::IsOwned() const {
    if (_payload->useCharacter) {
        return _payload->character && CharacterManager::IsCharacterOwned(_payload->character->charID);
    }
    if (_payload->isBoardBundle) {
        return IsHoverboardThemesOwned();
    }
    return _payload->board && BoardManager::IsBoardOwned(_payload->board->boardID);
}

void StoreEventContainerSmall::UpdateButton() {
    // WhenEnabled can call this before the first Setup, when there is no payload yet.
    if (!_payload) {
        return;
    }
    const EventCellButtonAction action = _payload->cellAppearancePayload ? _payload->cellAppearancePayload->buttonAction
                                                                         : EventCellButtonAction::RedirectToScreen;
    // Ownership is tested before the action, so an owned deal shows neither a price nor a view
    // label, whatever its look asks for.
    if (IsOwned()) {
        // Changes the wording only: this board is labelled as unlocked, other owned deals as
        // purchased.
        const bool birthday =
            !_payload->useCharacter && _payload->board && _payload->board->boardID == BoardId::birthdayBoard01;
        ShowOwned(Strings::Get(birthday ? "STORE_CELL_UNLOCKED" : "STORE_CELL_PURCHASED"));
    } else if (action == EventCellButtonAction::Buy) {
        ShowPrice(LookUpPrice());
    } else {
        // IsOwned was false, so an owned board at this point means that at least one of the
        // bundle's themes is missing.
        const bool upgrade =
            _payload->isBoardBundle && _payload->board && BoardManager::IsBoardOwned(_payload->board->boardID);
        ShowForSale(Strings::Get(upgrade ? "STORE_CELL_UPGRADE" : "STORE_EVENT_CELL_BUTTON_VIEW"));
    }
}

// The catalogue's price of the character or board on offer.
std::optional<StoreEventCell::Price> StoreEventContainerSmall::LookUpPrice() const {
    // Tests in the same order as the Buy case of OnButtonClicked, character first and then board,
    // so the price shown belongs to the item that the press buys. Change both together.
    if (_payload->useCharacter && _payload->character) {
        return PriceOf(_payload->character->charID);
    }
    if (_payload->board) {
        return PriceOf(_payload->board->boardID);
    }
    return std::nullopt;
}

void StoreEventContainerSmall::OnButtonClicked() {
    if (!_payload || !_payload->cellAppearancePayload) {
        return;
    }
    const ShopEventContainerCellAppearancePayload& look = *_payload->cellAppearancePayload;
    switch (look.buttonAction) {
        case EventCellButtonAction::Buy:
            if (_payload->useCharacter && _payload->character) {
                // No callback of this cell is passed for a character; its refresh relies on
                // characterUnlocked reaching OnCharacterUnlocked. The board purchase below reports
                // back to OnBoardBought instead.
                PurchaseHandler::Instance().PurchaseCharacter(_payload->character->charID,
                                                              _payload->character->charOutfitIndex, -1);
            } else if (_payload->board) {
                PurchaseHandler::Instance().PurchaseHoverboard(_payload->board->boardID,
                                                               {this, &StoreEventContainerSmall::OnBoardBought},
                                                               {this, &StoreEventContainerSmall::DoNothing});
            }
            break;
        case EventCellButtonAction::OpenPopup:
            if (look.popupID.empty()) {
                break;
            }
            // The upgrade path: with the board already owned, the board popup opens whatever
            // popupID names, and the template check below is not reached.
            if (_payload->isBoardBundle && _payload->board && BoardManager::IsBoardOwned(_payload->board->boardID)) {
                LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(_payload->board->boardID);
                Navigation::PushPopup(LIMITED_BOARD_POPUP);
                break;
            }
            if (!StoreLists::HasPopup(look.popupID)) {
                // The game has no such popup: the deal's own screen sells it.
                RedirectToScreen();
                break;
            }
            // PushPopup gets just an id, so the deal has to be handed to the popup's manager
            // beforehand. Pushed first, the popup could open with another offer. Other popup ids
            // are pushed without such preparation.
            if (look.popupID == LIMITED_CHARACTER_POPUP && _payload->character) {
                LimitedCharacterPopupManager& offer = LimitedCharacterPopupManager::Instance();
                offer.SetCurrentCharacter(_payload->character->charID);
                offer.currentThemeIndex = _payload->character->charOutfitIndex;
            } else if (look.popupID == LIMITED_BOARD_POPUP && _payload->board) {
                LimitedBoardPopupManager::instance().OverrideNextShowingWithBoard(_payload->board->boardID);
            }
            Navigation::PushPopup(look.popupID);
            break;
        case EventCellButtonAction::RedirectToScreen:
            RedirectToScreen();
            break;
    }
}

// Also the fallback for a popup without a template. With neither a character nor a board it does
// nothing.
void StoreEventContainerSmall::RedirectToScreen() {
    if (_payload->useCharacter && _payload->character) {
        StoreLists::ShowOnCharacterScreen(_payload->character->charID);
    } else if (_payload->board) {
        StoreLists::ShowOnBoardScreen(_payload->board->boardID);
    }
}

// Success callback of PurchaseHoverboard. Setup runs again so that the button, and in a wide cell
// the check marks, follow the new ownership.
void StoreEventContainerSmall::OnBoardBought() {
    Navigation::ShowUnlockAnimationForHoverboard(_payload->board->boardID, BoardAbility::None);
    Setup(_payload);
}

RenderTextureObject StoreEventContainerSmall::StarBackdrop() const {
    return _starObject;
}

// Builds a new render setup at each call. A payload with nothing to show leaves the former model
// in place.
void StoreEventContainerSmall::SetupModel() {
    if (!_modelTexture) {
        return;
    }
    if (_payload->useCharacter && _payload->character) {
        const auto setup = MakeShared<CharacterRenderTextureSetup>();
        setup->Setup(_payload->character->charID, _payload->character->charOutfitIndex, _modelTexture,
                     {_payload->character->GetRenderTextureObject(_wideCell), StarBackdrop()}, ClearBackground(), true);
        // The member keeps the setup alive after this call. It is assigned after Setup has run, so
        // the former setup is still held until the new one is ready.
        _modelSetup = setup;
    } else if (!_payload->useCharacter && _payload->board) {
        RenderTextureObject board = _payload->board->GetRenderTextureObject(_wideCell);
        // Set on the local object and drawn anew at each Setup, so two cells offering the same
        // board can still differ.
        board.animationDelay = TRandom::Range(0.0f, BOARD_ANIMATION_DELAY_MAX);
        const auto setup = MakeShared<BoardRenderTextureSetup>();
        setup->Setup(_payload->isBoardBundle, _modelTexture, {board, StarBackdrop()}, ClearBackground(), true);
        _modelSetup = setup;
    }
}

// The cell hands itself to the payload's listeners once a frame; what changes over time is left to
// them.
void StoreEventContainerSmall::EachFrame() {
    if (_payload) {
        _payload->onContainerUpdate.Raise(*this);
    }
}

void StoreEventContainerSmall::WhenEnabled() {
    // The flag keeps a repeated enable from adding the handlers twice, which would run Setup twice
    // for one unlock.
    if (!_subscribed) {
        _subscribed = true;
        CharacterManager::characterUnlocked.Add(this, &StoreEventContainerSmall::OnCharacterUnlocked);
        BoardManager::boardUnlocked.Add(this, &StoreEventContainerSmall::OnBoardUnlocked);
    }
    // Unlocks that happened while the cell was disabled raised no handler here, so the button is
    // brought up to date now.
    UpdateButton();
}

// Undoes exactly what WhenEnabled added, so a disabled cell gets no unlock events.
void StoreEventContainerSmall::WhenDisabled() {
    if (_subscribed) {
        _subscribed = false;
        CharacterManager::characterUnlocked.Remove(this, &StoreEventContainerSmall::OnCharacterUnlocked);
        BoardManager::boardUnlocked.Remove(this, &StoreEventContainerSmall::OnBoardUnlocked);
    }
}

// Unlocks of other characters are ignored. A match reruns the whole Setup, not just the button, so
// texts and model are rebuilt as well.
void StoreEventContainerSmall::OnCharacterUnlocked(CharacterId character, bool /*unlockedByRestore*/) {
    if (_payload && _payload->useCharacter && _payload->character && _payload->character->charID == character) {
        Setup(_payload);
    }
}

// The board counterpart: useCharacter must be off, so a character deal that also carries a board
// doesn't react.
void StoreEventContainerSmall::OnBoardUnlocked(BoardId board) {
    if (_payload && !_payload->useCharacter && _payload->board && _payload->board->boardID == board) {
        Setup(_payload);
    }
}

}  // namespace zemlin
