#pragma once

#include "data/catalogues/BoardId.h"
#include "meta/events/promotions/CatalogueItemPromotion.h"

namespace zemlin {

/// A store promotion of one board together with its custom themes, in the board's own window. It is active while the
/// player lacks one of the themes: a player who owns the board may still buy the rest.
class BoardBundlePromotion : public CatalogueItemPromotion {
public:
    static void Describe(TypeBuilder<BoardBundlePromotion>& type);

    bool IsActiveCheck() const override;
    std::string PopupId() const override { return "BoardBundlePromoPopup"; }

    zemlin::BoardId BoardId() const { return _boardId; }

private:
    CatalogueEntry Entry() const override { return BoardEntry(_boardId); }

    zemlin::BoardId _boardId = zemlin::BoardId::hongKongBoard01;
};

}  // namespace zemlin
