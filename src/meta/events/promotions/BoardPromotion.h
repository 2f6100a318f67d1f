/*
 * Pairs a stored board id with the catalogue: the id picks the entry that supplies texts, dates
 * and payment type, and it also decides ownership, while the colours are only handed out.
 */
#pragma once

#include "data/catalogues/BoardId.h"
#include "meta/events/promotions/CatalogueItemPromotion.h"

namespace zemlin {

/// A store promotion of one board, active while the player does not own it.
class BoardPromotion : public CatalogueItemPromotion {
public:
    static void Describe(TypeBuilder<BoardPromotion>& type);

    bool IsActiveCheck() const override;
    std::string PopupId() const override { return "BoardPromotionPopup"; }

    zemlin::BoardId BoardId() const { return _boardId; }
    Color BackgroundColor() const { return _backgroundColor; }
    Color FlashColor() const { return _flashColor; }
    Color BeamColor() const { return _beamColor; }

private:
    // Looked up anew on each call, so nothing from the catalogue is cached here.
    CatalogueEntry Entry() const override { return BoardEntry(_boardId); }

    zemlin::BoardId _boardId = zemlin::BoardId::hongKongBoard01;
    Color _backgroundColor;
    Color _flashColor;
    Color _beamColor;
};

}  // namespace zemlin
