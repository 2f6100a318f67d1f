#pragma once

#include <string>

#include "ui/tournaments/TopRunOnlineScreen.h"

namespace zemlin {

/// The game-over screen's tournament tab: the tournament screen's list and headers, shown while the tab is open. It
/// sets itself up when first opened, and reveals a newly paid medal once the last popup has closed.
class GameOverTopRunContent : public TopRunOnlineScreen {
public:
    static void Describe(TypeBuilder<GameOverTopRunContent>& type);

protected:
    bool AdjustsForSafeArea() const override { return false; }
    int ListBottomWithoutPromotion() const override { return LIST_BOTTOM; }
    int ListBottomAbovePromotion(int promotionHeight) const override;

private:
    /// Units between the list and the tab's bottom with no promotion.
    static constexpr int LIST_BOTTOM = 6;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnPopupShown(const std::string& popupName);
    void OnLastPopupClosed();

    bool _hasInitialised = false;
    bool _alreadyShowingPopup = false;
};

}  // namespace zemlin
