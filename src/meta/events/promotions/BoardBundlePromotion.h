#pragma once

#include "data/catalogues/BoardId.h"
#include "meta/events/promotions/PromotionDefinition.h"

namespace zemlin {

/// A store promotion of one board together with its custom themes, in the board's own window. It is active while the
/// player lacks one of the themes: a player who owns the board may still buy the rest.
class BoardBundlePromotion : public PromotionDefinition {
public:
    static void Describe(TypeBuilder<BoardBundlePromotion>& type);

    bool IsActiveCheck() const override;
    std::string PopupId() const override { return "BoardBundlePromoPopup"; }
    std::string TitleId() const override;
    std::string SubtitleId() const override;
    DateTime StartTime() const override;
    DateTime ExpireTime() const override;
    std::string GetPurchaseSuccessFlurryEventValue() const override;
    std::string GetPurchaseFailureFlurryEventValue() const override;
    bool ShouldTrackPopupCloseFlurryEvent() const override;

    zemlin::BoardId BoardId() const { return _boardId; }

private:
    zemlin::BoardId _boardId = zemlin::BoardId::hongKongBoard01;
};

}  // namespace zemlin
