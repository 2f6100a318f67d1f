#pragma once

#include <vector>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Outfits.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterThemeButton;

/// The row of outfit buttons under the shown character: the character's own look first, then up to three of its
/// outfits in the catalogue's UI order, and a marker on the outfit being shown. Buttons are made as they are needed
/// and kept; a character with fewer outfits leaves the extra ones hidden.
class UICharacterThemeShifter : public Component {
public:
    static void Describe(TypeBuilder<UICharacterThemeShifter>& type);

    static constexpr int MAX_NUMBER_OF_CUSTOM_THEMES = 3;

    /// Fills the row with the outfits of one character, in the catalogue's order (an outfit's index is its place + 1).
    void MakeCustomThemesAvailable(const std::vector<Outfit>& outfits);
    /// Marks that outfit as shown, once: it records it as seen and moves the marker.
    void UpdateUIForCharacter(CharacterId character, int outfitIndex);
    void InitValues(CharacterId character, int outfitIndex);
    /// Shows the row only for a character with outfits, fills it with them and marks the one shown.
    void ShowOutfitsOf(CharacterId character, int outfitIndex);
    /// The places in the list, by UI priority, the catalogue's order among equals.
    static std::vector<int> SortThemes(const std::vector<Outfit>& outfits);

    Event<int> OnThemeButtonPressed;  ///< With the chosen outfit index.

    const std::vector<Ref<CharacterThemeButton>>& customButtons() const { return _customButtons; }
    Ref<CharacterThemeButton> defaultButton() const;
    Vec3 MarkerPosition() const;

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    void ThemeButtonPressed(int outfitIndex);
    void SetActiveBubbles(CharacterThemeButton& button, const Outfit& outfit, CharacterId character, int outfitIndex);
    void SetLockIcon(CharacterThemeButton& button, CharacterId character, int outfitIndex);
    Ref<CharacterThemeButton> MakeCustomButton(int position);

    Ref<SceneObject> _defaultCharacterThemeButton;
    Ref<SceneObject> _customCharacterThemeButton;
    Ref<Transform> _selectedMarker;
    Vec3 _distanceBetweenButtons{0};
    std::vector<Ref<CharacterThemeButton>> _customButtons;
    int _activeTheme = 0;
    CharacterId _cachedCharacter{};
    std::vector<Outfit> _currentCharacterThemes;
    std::vector<int> _sortedOutfits;  ///< Places in `_currentCharacterThemes`, in display order.
};

}  // namespace zemlin
