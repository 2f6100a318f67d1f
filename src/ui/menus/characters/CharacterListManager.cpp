/*
 * Keeps character models loaded for a moving window of slots. Set fills the row, then
 * LoadAInitialModels builds the first window synchronously; later, UpdateSlotsState ranks the
 * slots by distance from the centre and has SetLoadedState start, reprioritise or cancel their
 * loads. A finished request comes back through OnModelLoaded, which puts the model under its slot.
 * A slot's request field marks a load in flight: it is cleared on cancelling and on delivery.
 * Requests carry an index rather than a slot, so a slot's own index must match its place in the
 * vector.
 */
#include "ui/menus/characters/CharacterListManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "foundation/scene/TransformUtility.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/menus/characters/CharacterModelRequest.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterScrollListSlot.h"
#include "ui/menus/characters/ScrollListCharacterUI.h"

namespace zemlin {

// A negative size gives an empty row, since casting -1 straight to size_t would ask for a huge
// vector. The places start out null until Set fills them, so loops over the row test a slot before
// using it.
CharacterListManager::CharacterListManager(int size, Ref<CharacterScreen> screen)
    : _characterSlots(static_cast<std::size_t>(std::max(size, 0))), _characterScreen(screen) {}

void CharacterListManager::LogError(const std::string& message) {
    QuexDebug::LogError(LOG_TAG + message);
}

Ref<CharacterScrollListSlot> CharacterListManager::operator[](int index) const {
    if (index < 0 || index >= size()) {
        LogError("Character Slot index invalid. Index requested: " + std::to_string(index) +
                 ". Array size: " + std::to_string(size()));
        return {};
    }
    return _characterSlots[static_cast<std::size_t>(index)];
}

void CharacterListManager::Set(int index, Ref<CharacterScrollListSlot> slot) {
    if (index < 0 || index >= size()) {
        LogError("Character Slot index invalid. Index requested: " + std::to_string(index) +
                 ". Array size: " + std::to_string(size()));
        return;
    }
    _characterSlots[static_cast<std::size_t>(index)] = slot;
}

// Empty places are skipped, and a miss returns null without logging, unlike the lookup by index:
// LoadAInitialModels and RefreshCharacter treat it as a normal outcome.
Ref<CharacterScrollListSlot> CharacterListManager::operator[](CharacterId character) const {
    for (const Ref<CharacterScrollListSlot>& slot : _characterSlots) {
        if (slot && slot->characterId == character) {
            return slot;
        }
    }
    return {};
}

bool CharacterListManager::IsWithinRange(int center, int position, int threshold) {
    // Inclusive on both sides: with centre 5 and threshold 2, positions 3 to 7 pass, five in all.
    return std::abs(position - center) <= threshold;
}

bool CharacterListManager::PopupShown() const {
    return Navigation::IsShowingPopup();
}

std::vector<Ref<CharacterScrollListSlot>> CharacterListManager::GetPrioritizedPendingSlots(int center,
                                                                                           bool wholeList) const {
    std::vector<Ref<CharacterScrollListSlot>> slots;
    for (int i = 0; i < size(); ++i) {
        const Ref<CharacterScrollListSlot>& slot = _characterSlots[static_cast<std::size_t>(i)];
        if (!slot) {
            continue;
        }
        // The whole list serves for ranking, so it takes slots that have models too; the other
        // mode is the work list for the first build.
        if (wholeList ||
            (!slot->modelReady() && IsWithinRange(center, i, CharacterScreen::GetCharacterVisibilityCount()))) {
            slots.push_back(slot);
        }
    }
    // Slots were gathered from left to right and the stable sort keeps that order for ties: around
    // centre 5, indices 4, 5, 6 come out as 5, 4, 6.
    std::stable_sort(slots.begin(), slots.end(), [center](const auto& a, const auto& b) {
        return std::abs(a->index - center) < std::abs(b->index - center);
    });
    return slots;
}

void CharacterListManager::LoadAInitialModels() {
    int center = size() / 2;
    if (_characterScreen) {
        if (const Ref<CharacterScrollListSlot> target = (*this)[_characterScreen->initiallyCenteredCharacter()]) {
            center = target->index;
        }
    }
    for (const Ref<CharacterScrollListSlot>& slot : GetPrioritizedPendingSlots(center, false)) {
        const int outfit = CharacterScreenManager::GetLastSelectedThemeForCharacterType(slot->characterId);
        // Built before Make returns, so the slot's request is cleared by then; keep what is still in flight only.
        Shared<CharacterModelRequest> request =
            CharacterModelRequest::Make(slot->characterId, outfit, slot->index, SharedFrom(this), true);
        if (slot && !slot->modelReady() && request->State() != CharacterModelRequest::RequestState::Finished) {
            slot->request = request;
        }
    }
    allModelsLoaded = true;
    if (_characterScreen) {
        _characterScreen->OnInitialModelLoadingComplete();
    }
    UpdateSlotsState(center);
}

void CharacterListManager::UpdateSlotsState(int centerIndex) {
    const bool popup = PopupShown();
    // Without a screen this is false, which turns the models off but leaves the overlays and the
    // loading below unaffected.
    const bool enabled = _characterScreen && _characterScreen->AreCharactersEnabled();
    const std::vector<Ref<CharacterScrollListSlot>> ordered = GetPrioritizedPendingSlots(centerIndex, true);
    for (int rank = 0; rank < std::ssize(ordered); ++rank) {
        CharacterScrollListSlot& slot = *ordered[static_cast<std::size_t>(rank)];
        const bool inModelWindow =
            IsWithinRange(centerIndex, slot.index, CharacterScreen::GetCharacterVisibilityCount());
        const bool inOverlayWindow =
            IsWithinRange(centerIndex, slot.index, CharacterScreen::GetCharacterUIVisibilityCount());
        slot.SetEnabledState(inModelWindow && enabled && !popup, inOverlayWindow && !popup);
        // The rank doubles as the priority: in mid-row the centred slot gets 0, its left neighbour
        // 1 and its right neighbour 2. Requests already waiting are ranked anew when the centre
        // moves.
        SetLoadedState(slot.index, inModelWindow, rank);
    }
}

void CharacterListManager::CancelRequest(CharacterScrollListSlot& slot) {
    if (slot.request) {
        slot.request->CancelRequest();
        slot.request = nullptr;
    }
}

void CharacterListManager::SetLoadedState(int slotIndex, bool shouldBeLoaded, int priority) {
    const Ref<CharacterScrollListSlot> slot = (*this)[slotIndex];
    if (!slot) {
        return;
    }
    // Cancelling comes first, so that a load still under way can't bring a model back into a slot
    // that was just emptied.
    if (!shouldBeLoaded) {
        CancelRequest(*slot);
        slot->DestroyModel();
        return;
    }
    if (slot->modelReady()) {
        return;
    }
    // A request in flight is kept and merely gets the new rank; starting another would load the
    // same model twice.
    if (!slot->request) {
        slot->request =
            CharacterModelRequest::Make(slot->characterId, slot->themeIndex, slotIndex, SharedFrom(this), false);
    }
    slot->request->SetPriority(priority);
}

// Switches slots without touching models or requests, so loads in flight go on; UpdateSlotsState
// handles both.
void CharacterListManager::EnableVisibleSlots(int centerIndex) {
    const bool popup = PopupShown();
    for (const Ref<CharacterScrollListSlot>& slot : _characterSlots) {
        if (slot) {
            slot->SetEnabledState(
                !popup && IsWithinRange(centerIndex, slot->index, CharacterScreen::GetCharacterVisibilityCount()),
                !popup && IsWithinRange(centerIndex, slot->index, CharacterScreen::GetCharacterUIVisibilityCount()));
        }
    }
}

void CharacterListManager::DisableAllSlots() {
    for (const Ref<CharacterScrollListSlot>& slot : _characterSlots) {
        if (slot) {
            slot->SetEnabledState(false, false);
        }
    }
}

void CharacterListManager::RefreshCharacter(CharacterId character, int outfit) {
    const Ref<CharacterScrollListSlot> slot = (*this)[character];
    // The lookup has already matched the character, so the outfit decides. themeIndex changes as
    // soon as a reload starts, so asking again for the same outfit while it loads ends here.
    if (!slot || (slot->characterId == character && slot->themeIndex == outfit)) {
        return;
    }
    CancelRequest(*slot);
    slot->DestroyModel();
    slot->themeIndex = outfit;
    slot->request = CharacterModelRequest::Make(character, outfit, slot->index, SharedFrom(this), false);
    // The same rank that UpdateSlotsState gives the centred slot, the most urgent one.
    slot->request->SetPriority(0);
}

void CharacterListManager::OnModelLoaded(CharacterId character, int outfit, int slotIndex, Ref<SceneObject> model,
                                         bool synchronous) {
    const Ref<CharacterScrollListSlot> slot = (*this)[slotIndex];
    // Clearing the request lets a later SetLoadedState try again, as it starts a load when the
    // slot has neither a model nor a request.
    if (!model) {
        LogError("Error loading model. Model for character " + EnumName(character) + " is null.");
        if (slot) {
            slot->request = nullptr;
        }
        return;
    }
    if (!slot) {
        LogError("Error loading model. The character slot is  null.");
        Destroy(model);
        return;
    }
    // The slot now at the remembered index may belong to another character. The model has no owner
    // yet at this point, so it is destroyed here.
    if (slot->characterId != character) {
        LogError("Error loading model. Mismatch of character type. Fetched: " + EnumName(character) +
                 ". Slot: " + EnumName(slot->characterId));
        Destroy(model);
        slot->request = nullptr;
        return;
    }
    model->SetName(EnumName(character));
    slot->model = model;
    const bool popup = PopupShown();
    slot->SetEnabledState(!popup, !popup);
    // -1 equals no valid index, so without a screen the overlay starts as not centred.
    const int centered = _characterScreen ? _characterScreen->cachedCenteredIndex() : -1;
    if (slot->ui) {
        slot->ui->Init(character, slotIndex == centered, model->Node());
    }
    slot->themeIndex = outfit;
    TransformUtility::SetLayerRecursively(model->Node(), Layers::Instance()._3DCLIP);
    model->Node().SetParent(slot->Owner().Node(), Keep::LocalPlacement);
    const bool shown = character == CharacterScreenManager::Instance().currentlyShownCharacter;
    const float scale = shown ? CharacterScreen::FOCUSED_SCALE_FACTOR : CharacterScreen::DEFAULT_SCALE_FACTOR;
    model->Node().SetLocalScale(Vec3(scale));
    if (_characterScreen) {
        model->Node().SetLocalPosition(_characterScreen->scrollCharacterPosition);
        model->Node().SetLocalEuler(_characterScreen->scrollCharacterRotation);
    }
    slot->request = nullptr;
    if (_characterScreen) {
        // The synchronous batch is reported once, by LoadAInitialModels through
        // OnInitialModelLoadingComplete, so single models are announced just for background loads.
        if (!synchronous) {
            _characterScreen->OnSingleModelLoaded(character);
        }
        _characterScreen->ScaleScrollModels(true, slotIndex);
    }
}

}  // namespace zemlin
