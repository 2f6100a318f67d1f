#pragma once

// One limited deal of the store: a character, a board, or a board with its two themes. An event sale is an asset of
// this type under "EventSales"; the store makes one at run time for each promotion that it shows.

#include "engine/assets/Asset.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"
#include "presentation/previews/CharacterRenderTextureSetup.h"
#include "ui/menus/store/events/ShopEventContainerCellAppearancePayload.h"
#include "ui/rendertextures/BoardRenderTextureSetup.h"

namespace zemlin {

class StoreEventContainerSmall;

class StoreEventContainerPayload : public Asset {
public:
    static void Describe(TypeBuilder<StoreEventContainerPayload>& type);

    /// The character's or the board's time left, as `useCharacter` says.
    Duration timeLeft() const;
    /// When the character or the board becomes available, in the device's local time.
    DateTime startTime() const;
    /// Whether it is shown now: enabled, started and not yet over.
    bool IsLive() const;

    /// The store's one handler of `onContainerUpdate`: a later call replaces what an earlier one attached.
    void SetStoreUpdateHandler(Callback<StoreEventContainerSmall&> handler);

    bool enabled = true;
    /// Shared with the promotion that the payload was made from.
    Shared<ShopEventContainerCellAppearancePayload> cellAppearancePayload;
    /// Raised by the cell once a frame.
    Event<StoreEventContainerSmall&> onContainerUpdate;
    bool useCharacter = true;
    bool isBoardBundle = false;  ///< The board with its two custom themes.
    Shared<CharacterRenderTextureSetup::EventModelCharacter> character;
    Shared<BoardRenderTextureSetup::EventModelBoard> board;

private:
    Callback<StoreEventContainerSmall&> _storeUpdateHandler;
};

}  // namespace zemlin
