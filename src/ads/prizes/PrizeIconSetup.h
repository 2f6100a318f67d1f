#pragma once

#include <string>
#include <vector>

#include "ads/prizes/VideoAdPrizeType.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// How a video button dresses its icon for one kind of prize: which picture, where, turned how far and how tall. The
/// buttons hold one for every kind of prize in their templates.
class PrizeIconSetup {
public:
    static void Describe(TypeBuilder<PrizeIconSetup>& type);

    static constexpr char ICON_NAME_SUPER_MYSTERY_BOX[] = "icon_bigSuperMysteryBox";
    static constexpr char ICON_NAME_MYSTERY_BOX[] = "icon_MysteryBox_big";
    static constexpr char ICON_NAME_MINI_MYSTERY_BOX[] = "icon_big_mini_mysteryBox";
    static constexpr char ICON_NAME_COINS[] = "Icon_coin_pouch_larger";
    static constexpr char ICON_NAME_KEY[] = "icon_key_cloud";
    static constexpr char ICON_NAME_KEY_OFFERSCREEN[] = "icon_keyPack_01";

    virtual ~PrizeIconSetup() = default;

    /// The setups of that kind, in order, with every other one switched off.
    template <class Setup>
    static std::vector<Setup*> GetPrizeIconSetupsWithTypeAndDeactivateTheRest(std::vector<Setup>& setups,
                                                                              VideoAdPrizeType prizeType) {
        std::vector<Setup*> matching;
        for (Setup& setup : setups) {
            if (setup.prizeType() == prizeType) {
                matching.push_back(&setup);
            } else {
                setup.Deactivate();
            }
        }
        return matching;
    }

    virtual Ref<Sprite> iconSprite() const = 0;
    virtual void SetIconSprite(Ref<Sprite> sprite) = 0;

    /// Shows the prize's picture in place; the offer screen draws keys as a pack. Does nothing without a sprite.
    void Setup(bool isOfferScreen);
    void Deactivate();

    VideoAdPrizeType prizeType() const { return _prizeType; }
    Vec3 starPosition() const { return _starPosition; }

protected:
    virtual void OnSetup() {}
    virtual void OnDeactivate() {}

    VideoAdPrizeType _prizeType = VideoAdPrizeType::NotSet;
    Vec3 _iconPosition{0};
    Vec3 _iconRotation{0};  ///< Euler angles in degrees.
    int _iconHeight = 52;   ///< Pixels; the width follows from the picture.
    Vec3 _starPosition{0};  ///< Where the button puts its sparkle for this prize.
};

}  // namespace zemlin
