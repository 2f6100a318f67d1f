#pragma once

#include "data/catalogues/BoardId.h"
#include "meta/events/promotions/PromotionDefinition.h"

namespace zemlin {

/// A store promotion of one board, active while the player does not own it.
class BoardPromotion : public PromotionDefinition {
public:
    static void Describe(TypeBuilder<BoardPromotion>& type);

    bool IsActiveCheck() const override;
    std::string PopupId() const override { return "BoardPromotionPopup"; }
    std::string TitleId() const override;
    std::string SubtitleId() const override;
    DateTime StartTime() const override;
    DateTime ExpireTime() const override;
    std::string GetPurchaseSuccessFlurryEventValue() const override;
    std::string GetPurchaseFailureFlurryEventValue() const override;
    bool ShouldTrackPopupCloseFlurryEvent() const override;

    zemlin::BoardId BoardId() const { return _boardId; }
    Color BackgroundColor() const { return _backgroundColor; }
    Color FlashColor() const { return _flashColor; }
    Color BeamColor() const { return _beamColor; }

private:
    zemlin::BoardId _boardId = zemlin::BoardId::hongKongBoard01;
    Color _backgroundColor;
    Color _flashColor;
    Color _beamColor;
};

}  // namespace zemlin
