#pragma once

#include <vector>

#include "data/catalogues/CharacterId.h"
#include "meta/events/promotions/CatalogueItemPromotion.h"

namespace zemlin {

/// A store promotion of one character, active while the player does not own it.
class CharacterPromotion : public CatalogueItemPromotion {
public:
    static void Describe(TypeBuilder<CharacterPromotion>& type);

    bool IsActiveCheck() const override;
    std::string PopupId() const override { return "CharacterPromotionPopup"; }

    /// Throws for a name that no character has.
    zemlin::CharacterId CharacterId() const;
    const std::vector<Ref<MotionClip>>& CharacterAnimations() const { return _characterAnimations; }
    bool UseSpecialAssets() const { return _useSpecialAssets; }
    /// The outfit shown.
    int ThemeIndex() const { return _themeIndex; }
    Color BackgroundColorTop() const { return _backgroundColorTop; }
    Color BackgroundColorBottom() const { return _backgroundColoBottom; }
    Color FlashColor() const { return _flashColor; }
    Color BeamColor() const { return _beamColor; }

private:
    CatalogueEntry Entry() const override { return CharacterEntry(CharacterId()); }

    std::string _characterIdStr;  ///< The name of a `CharacterId`.
    std::vector<Ref<MotionClip>> _characterAnimations;
    bool _useSpecialAssets = false;
    int _themeIndex = 0;
    Color _backgroundColorTop;
    Color _backgroundColoBottom;  // Stored files use this spelling.
    Color _flashColor;
    Color _beamColor;
};

}  // namespace zemlin
