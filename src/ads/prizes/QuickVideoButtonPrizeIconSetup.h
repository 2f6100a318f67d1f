#pragma once

#include "ads/prizes/PrizeIconSetup.h"

namespace engine {
class Panel;
class Transform;
}  // namespace engine

namespace zemlin {

/// The quick video button's icon for one prize: clipped by a panel of the icon's own size, with a glint that stays
/// upright however the icon is turned.
class QuickVideoButtonPrizeIconSetup : public PrizeIconSetup {
public:
    static void Describe(TypeBuilder<QuickVideoButtonPrizeIconSetup>& type);

    Ref<Sprite> iconSprite() const override { return _iconSprite; }
    void SetIconSprite(Ref<Sprite> sprite) override { _iconSprite = std::move(sprite); }

    /// Fills in what the template left unset.
    void SetDefaults(const Ref<Sprite>& sprite, const Ref<Panel>& maskPanel, const Ref<Transform>& glint);

protected:
    void OnSetup() override;
    void OnDeactivate() override;

private:
    Ref<Sprite> _iconSprite;
    Ref<Panel> _maskPanel;
    Ref<Transform> _unrotateGlint;
};

/// The free-stuff video button's icon for one prize. The button hands it a sprite when it dresses the prize.
class EarnCoinButtonPrizeIconSetup : public PrizeIconSetup {
public:
    static void Describe(TypeBuilder<EarnCoinButtonPrizeIconSetup>& type);

    Ref<Sprite> iconSprite() const override { return _iconSprite; }
    void SetIconSprite(Ref<Sprite> sprite) override { _iconSprite = std::move(sprite); }

private:
    Ref<Sprite> _iconSprite;
};

}  // namespace zemlin
