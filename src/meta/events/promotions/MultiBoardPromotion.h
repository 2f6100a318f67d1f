#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "meta/events/promotions/MultiItemPromotion.h"

namespace zemlin {

class StoreEventContainerPayload;

/// One of the three boards of a multi-board promotion, and how its popup shows it.
struct MultiBoardBundlePromotionEntry {
    static void Describe(TypeBuilder<MultiBoardBundlePromotionEntry>& type);

    Vec3 BoardScale() const { return Vec3(_boardScale); }

    BoardId _boardId = BoardId::hongKongBoard01;
    Color _backgroundColorTop = Color::WHITE;
    Color _backgroundColorBottom = Color::WHITE;
    Color _backdropColor = Color::WHITE;
    Color _strokeColor = Color::WHITE;
    Color _beamColor = Color::WHITE;
    Color _flashColor = Color::WHITE;
    Color _titleColor = Color::WHITE;
    Vec3 _boardPosition{0, 0, -35};
    Vec3 _boardRotation{10, 115, -80};  ///< Degrees.
    float _boardScale = 13;             ///< On all axes.
    Ref<MotionClip> _animationClip;
};

/// Three boards on offer together, between two dates of its own. It stays active whatever the player owns.
class MultiBoardPromotion : public MultiItemPromotion {
public:
    static void Describe(TypeBuilder<MultiBoardPromotion>& type);

    std::string PopupId() const override { return "MultiBoardPromotionPopup"; }

    std::array<const MultiBoardBundlePromotionEntry*, 3> AllEntries() const { return {&_entry1, &_entry2, &_entry3}; }
    /// The store's cells of its boards.
    const std::vector<Ref<StoreEventContainerPayload>>& ShopEntries() const { return _shopEntries; }

private:
    MultiBoardBundlePromotionEntry _entry1;
    MultiBoardBundlePromotionEntry _entry2;
    MultiBoardBundlePromotionEntry _entry3;
    std::vector<Ref<StoreEventContainerPayload>> _shopEntries;
};

}  // namespace zemlin
