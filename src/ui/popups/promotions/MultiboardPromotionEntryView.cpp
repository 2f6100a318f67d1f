/*
 * Dresses one board's part of the popup from a promotion entry and the board catalogue. Init
 * stores the entry and then runs three independent steps: colours come from the entry, name and
 * price from the catalogue, and the picture from both. The entry has to be stored first, because
 * the steps read it without a null check.
 */
#include "ui/popups/promotions/MultiboardPromotionEntryView.h"

#include "data/catalogues/Boards.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "foundation/random/TRandom.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/promotions/MultiBoardPromotion.h"
#include "presentation/previews/HoverboardModelFactory.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/rendertextures/BoardRenderTextureSetup.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

ENGINE_REGISTER(MultiboardPromotionEntryView);

void MultiboardPromotionEntryView::Describe(TypeBuilder<MultiboardPromotionEntryView>& type) {
    type.Base<Component>()
        .Field("_currencyContainer", &MultiboardPromotionEntryView::_currencyContainer)
        .Field("_spriteCurrency", &MultiboardPromotionEntryView::_spriteCurrency)
        .Field("_labelCost", &MultiboardPromotionEntryView::_labelCost)
        .Field("_labelTitle", &MultiboardPromotionEntryView::_labelTitle)
        .Field("_starObject", &MultiboardPromotionEntryView::_starObject)
        .Field("_boardTexture", &MultiboardPromotionEntryView::_boardTexture)
        .Field("_widgetStroke", &MultiboardPromotionEntryView::_widgetStroke)
        .Field("_widgetBackdrop", &MultiboardPromotionEntryView::_widgetBackdrop)
        .Field("_spriteBackground", &MultiboardPromotionEntryView::_spriteBackground)
        .Field("_spriteFlash", &MultiboardPromotionEntryView::_spriteFlash)
        .Field("_spriteFlare1", &MultiboardPromotionEntryView::_spriteFlare1)
        .Field("_spriteFlare2", &MultiboardPromotionEntryView::_spriteFlare2)
        .Field("_spriteFlare3", &MultiboardPromotionEntryView::_spriteFlare3)
        .Field("_spriteFlare4", &MultiboardPromotionEntryView::_spriteFlare4);
}

MultiboardPromotionEntryView::Currency MultiboardPromotionEntryView::CurrencyFor(PurchaseData::UnlockType unlockType) {
    switch (unlockType) {
        case PurchaseData::UnlockType::Coins:
            return {"icon_coin_large", COIN_ICON_WIDTH};
        case PurchaseData::UnlockType::Keys:
            return {"icon_key", KEY_ICON_WIDTH};
        default:
            return {"", COIN_ICON_WIDTH};
    }
}

// Keeps the entry's address and not a copy, so the caller must pass an entry that outlives the
// view.
void MultiboardPromotionEntryView::Init(const MultiBoardBundlePromotionEntry& entry) {
    _entry = &entry;
    SetColors();
    SetPrice();
    SetPicture();
}

void MultiboardPromotionEntryView::SetColors() {
    if (_widgetStroke) {
        _widgetStroke->SetColor(_entry->_strokeColor);
    }
    if (_widgetBackdrop) {
        _widgetBackdrop->SetColor(_entry->_backdropColor);
    }
    if (_spriteBackground) {
        _spriteBackground->SetGradient(_entry->_backgroundColorTop, _entry->_backgroundColorBottom);
    }
    SetColor(_spriteFlash, _entry->_flashColor);
    // The four flares share the beam colour, while the flash has a colour of its own.
    for (const Ref<Sprite>& flare : {_spriteFlare1, _spriteFlare2, _spriteFlare3, _spriteFlare4}) {
        SetColor(flare, _entry->_beamColor);
    }
}

void MultiboardPromotionEntryView::SetPrice() {
    const auto& boards = Boards::boardData();
    const auto found = boards.find(_entry->_boardId);
    // A board that the catalogue doesn't know leaves the price row and the name as the template
    // has them. The colours are already set by then, and SetPicture still runs.
    if (found == boards.end()) {
        return;
    }
    const Boards::Board& board = found->second;
    if (_spriteCurrency) {
        const Currency currency = CurrencyFor(board.unlockType);
        // An empty sprite name is the signal for no icon. The sprite is then hidden, and its name
        // and width are left alone.
        const bool priced = *currency.sprite != '\0';
        SetShown(_spriteCurrency, priced);
        if (priced) {
            _spriteCurrency->SetSpriteName(currency.sprite);
            _spriteCurrency->SetWidth(currency.width);
        }
    }
    SetText(_labelCost, FormatSI(board.price));
    SetText(_labelTitle, Strings::Get(board.name));
    SetColor(_labelTitle, _entry->_titleColor);
    // The row is aligned last, once the icon's visibility and width and the price text are final.
    // Aligned earlier, it would be laid out from the old values: a key icon is 15 wide, a coin
    // icon 20.
    if (_currencyContainer) {
        _currencyContainer->Align();
    }
}

// Builds the picture from two objects, the board and the template's star. For a board that is not
// in the catalogue the prefab stays unset, and the setup still runs with the star.
void MultiboardPromotionEntryView::SetPicture() {
    if (!_boardTexture) {
        return;
    }
    RenderTextureObject board;
    // Board templates are named after the board's id, as the board factory loads them.
    if (Boards::boardData().contains(_entry->_boardId)) {
        board.prefab =
            Resources::Load<SceneObject>(std::string(HoverboardModelFactory::BoardsPath) + EnumName(_entry->_boardId));
    }
    board.position = _entry->_boardPosition;
    board.rotation = _entry->_boardRotation;
    board.scale = _entry->BoardScale();
    // Each view draws its own delay. With 0.2 in one and 0.7 in another, their animations start
    // half a second apart.
    board.animationDelay = TRandom::Range(0.0f, MAX_ANIMATION_DELAY);
    board.animationClip = _entry->_animationClip;
    CameraSettings clear;
    // White with zero alpha: where no object is drawn the picture stays transparent, so the
    // entry's colours show through behind the board.
    clear.backgroundColor = {1, 1, 1, 0};
    // Held in a member so that the setup lives on after this call. A second Init puts a new setup
    // in its place.
    _renderTextureSetup = MakeShared<BoardRenderTextureSetup>();
    _renderTextureSetup->Setup(false, _boardTexture, {board, _starObject}, clear, true);
}

}  // namespace zemlin
