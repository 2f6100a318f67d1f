#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// One box of an upgrade's tiers, with the duration that it stands for.
class UpgradeTierHelper : public Component {
public:
    struct UpgradeTierPayload {
        std::string tierText;
        std::string tierSpriteName;
        Color _labelColor = Color::WHITE;
        Color _labelEffectColor = Color::WHITE;
    };

    static void Describe(TypeBuilder<UpgradeTierHelper>& type);

    void Setup(const UpgradeTierPayload& payload);
    /// On all three axes.
    void SetScale(float scale);

    Ref<Sprite> sprite() const { return _sprite; }
    Ref<Label> label() const { return _label; }

private:
    Ref<Sprite> _sprite;
    Ref<Label> _label;
};

}  // namespace zemlin
