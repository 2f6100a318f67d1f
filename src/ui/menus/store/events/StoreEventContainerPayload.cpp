/*
 * Answers when a limited deal starts, how long it has left and whether it is live, by asking the
 * character or board manager about the one item that useCharacter selects. It also holds the
 * store's handler of the per-frame event, so that the handler can be replaced.
 */
#include "ui/menus/store/events/StoreEventContainerPayload.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/time/CDateTime.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ENGINE_REGISTER(StoreEventContainerPayload);

void StoreEventContainerPayload::Describe(TypeBuilder<StoreEventContainerPayload>& type) {
    type.Base<Asset>()
        .Field("enabled", &StoreEventContainerPayload::enabled)
        .Field("cellAppearancePayload", &StoreEventContainerPayload::cellAppearancePayload)
        .Field("useCharacter", &StoreEventContainerPayload::useCharacter)
        .Field("isBoardBundle", &StoreEventContainerPayload::isBoardBundle)
        .Field("character", &StoreEventContainerPayload::character)
        .Field("board", &StoreEventContainerPayload::board);
}

Duration StoreEventContainerPayload::timeLeft() const {
    if (useCharacter) {
        // A payload whose selected item is missing has zero time left, which keeps IsLive false,
        // even if the other item is set.
        return character ? CharacterManager::CharacterExpirationTimespan(character->charID) : Duration();
    }
    return board ? BoardManager::BoardExpirationTimespan(board->boardID) : Duration();
}

DateTime StoreEventContainerPayload::startTime() const {
    if (useCharacter) {
        return character ? CharacterManager::CharacterStartAvailabilityDate(character->charID) : DateTime();
    }
    return board ? BoardManager::BoardStartAvailabilityDate(board->boardID) : DateTime();
}

bool StoreEventContainerPayload::IsLive() const {
    // The start moment itself counts as live; the moment when the time left reaches zero does not.
    return enabled && startTime() <= CDateTime::Now() && timeLeft() > Duration();
}

void StoreEventContainerPayload::SetStoreUpdateHandler(Callback<StoreEventContainerSmall&> handler) {
    // The old handler is detached while it is still stored, since Remove needs it; overwriting it
    // first would leave both attached. An empty handler just detaches.
    if (_storeUpdateHandler) {
        onContainerUpdate.Remove(_storeUpdateHandler);
    }
    _storeUpdateHandler = std::move(handler);
    if (_storeUpdateHandler) {
        onContainerUpdate.Add(_storeUpdateHandler);
    }
}

}  // namespace zemlin
