#pragma once

// A store promotion: one character or one board, whose texts and window are the catalogue's (`CatalogueItemPromotion`),
// or several items together, with texts and a window of their own (`MultiItemPromotion`), on offer for a limited
// time. Each is a data asset under "Promotions"; the promotion manager takes the first enabled one as the current
// promotion, and the front screen, the store and the promotion popups read its window, popup, texts, colours and model
// placement from it.

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"

namespace engine {
class MotionClip;
class SceneObject;
class Texture;
}  // namespace engine

namespace zemlin {

struct ShopEventContainerCellAppearancePayload;

class PromotionDefinition : public Asset {
public:
    static void Describe(TypeBuilder<PromotionDefinition>& type);

    /// Within its window, enabled, and still of use to the player.
    bool IsActive() const;
    std::int64_t StartTimeUnix() const;
    std::int64_t ExpireTimeUnix() const;
    /// Negative once it has expired.
    Duration TimeLeft() const;

    /// Whether the player still lacks what it offers.
    virtual bool IsActiveCheck() const { return true; }
    /// The screen name of its popup.
    virtual std::string PopupId() const = 0;
    virtual std::string TitleId() const = 0;
    virtual std::string SubtitleId() const = 0;
    /// In the device's local time.
    virtual DateTime StartTime() const = 0;
    virtual DateTime ExpireTime() const = 0;
    /// What the analytics event of a purchase from its popup says.
    virtual std::string GetPurchaseSuccessFlurryEventValue() const = 0;
    virtual std::string GetPurchaseFailureFlurryEventValue() const = 0;
    /// When false, closing its popup ends the promotion on the front screen.
    virtual bool ShouldTrackPopupCloseFlurryEvent() const = 0;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }
    /// Also the name of its analytics parameter.
    const std::string& PromotionId() const { return _promotionId; }
    Ref<Texture> StickerTexture() const { return _stickerTexture; }
    Color TitleTextColor() const { return _titleTextColor; }
    Color SubtitleTextColor() const { return _subtitleTextColor; }
    Color TimerBgColor() const { return _timerBgColor; }
    Color TimerTextColor() const { return _timerTextColor; }
    Vec2 StickerPosition() const { return _stickerPosition; }
    Vec2 StickerSize() const { return _stickerSize; }
    /// The look of its store cell; the store shares it with the cell rather than copying it.
    const Shared<ShopEventContainerCellAppearancePayload>& CellAppearancePayload() const {
        return _cellAppearancePayload;
    }
    Ref<MotionClip> CellModelAnimationClip() const { return _cellModelAnimationClip; }
    Vec3 CellModelPosition() const { return _cellModelPosition; }
    Vec3 CellModelRotation() const { return _cellModelRotation; }
    Vec3 CellModelScale() const { return _cellModelScale; }
    Ref<SceneObject> ButtonPrefab() const { return _buttonPrefab; }

    /// On a wide store cell, the model stands as the secondary placement says.
    bool useWideCellSettings = false;
    Vec3 cellModelSecondaryPosition{0, 0, 0};
    Vec3 cellModelSecondaryRotation{0, 0, 0};
    Vec3 cellModelSecondaryScale{1, 1, 1};

protected:
    /// The timer takes the colours of the weekly hunt's timer.
    PromotionDefinition();

private:
    bool _isEnabled = false;
    std::string _promotionId = "promotion_id";
    Ref<Texture> _stickerTexture;
    Color _titleTextColor = Color::CLEAR;
    Color _subtitleTextColor = Color::CLEAR;
    Color _timerBgColor;
    Color _timerTextColor;
    Vec2 _stickerPosition{92, -3};  ///< UI units from the store cell's centre.
    Vec2 _stickerSize{1, 1};
    Shared<ShopEventContainerCellAppearancePayload> _cellAppearancePayload;
    Ref<MotionClip> _cellModelAnimationClip;
    Vec3 _cellModelPosition{0, 0, 0};
    Vec3 _cellModelRotation{0, 0, 0};  ///< Degrees.
    Vec3 _cellModelScale{1, 1, 1};
    Ref<SceneObject> _buttonPrefab;  ///< Its button on the front screen.
};

}  // namespace zemlin
