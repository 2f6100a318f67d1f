#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
}

namespace zemlin {

enum class CharacterId : int;
class CharacterScreen;
class CharacterScrollListSlot;

/// The slots of the character screen's row, and which of them hold models. Building every model at once would be slow,
/// so only those within `CharacterScreen::GetCharacterVisibilityCount` of the centred slot hold one: the first window
/// is built at once when the list is made, and those that scrolling brings in later load in the background, nearest
/// first. The screen makes a new manager whenever it rebuilds its row.
class CharacterListManager : public Object {
public:
    static constexpr const char* LOG_TAG = "Character List manager: ";

    CharacterListManager(int size, Ref<CharacterScreen> screen);

    int size() const { return static_cast<int>(_characterSlots.size()); }
    /// None, logged, for a place outside the row.
    Ref<CharacterScrollListSlot> operator[](int index) const;
    void Set(int index, Ref<CharacterScrollListSlot> slot);
    /// The first slot of that character.
    Ref<CharacterScrollListSlot> operator[](CharacterId character) const;
    auto begin() const { return _characterSlots.begin(); }
    auto end() const { return _characterSlots.end(); }

    /// Builds the models around the screen's first centre before it returns.
    void LoadAInitialModels();
    /// Switches the slots around a new centre on and off, and loads or drops their models, nearest first.
    void UpdateSlotsState(int centerIndex);
    void EnableVisibleSlots(int centerIndex);
    void DisableAllSlots();
    /// Builds that character's model again in another outfit, in the background.
    void RefreshCharacter(CharacterId character, int outfit);
    /// From a finished request: stores the model in its slot, or throws it away when the slot is gone or wrong.
    void OnModelLoaded(CharacterId character, int outfit, int slotIndex, Ref<SceneObject> model, bool synchronous);

    static bool IsWithinRange(int center, int position, int threshold);
    /// Nearest first; of two as near, the one on the left. Without `wholeList`, only slots in the window that lack a
    /// model.
    std::vector<Ref<CharacterScrollListSlot>> GetPrioritizedPendingSlots(int center, bool wholeList) const;

    bool allModelsLoaded = false;

private:
    bool PopupShown() const;
    void SetLoadedState(int slotIndex, bool shouldBeLoaded, int priority);
    void CancelRequest(CharacterScrollListSlot& slot);
    static void LogError(const std::string& message);

    std::vector<Ref<CharacterScrollListSlot>> _characterSlots;
    Ref<CharacterScreen> _characterScreen;
};

}  // namespace zemlin
