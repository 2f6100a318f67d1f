#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class MotionClip;
}  // namespace engine

namespace zemlin {

enum class CharacterId : int;
class CharacterModel;

/// A popup with one of the game's characters standing beside its text, drawn by the menus' 3D camera from the
/// anchor of the tutorial popups' model screen. The model is made on the first showing and only dressed anew after.
class CharacterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CharacterPopup>& type);

    static constexpr Vec2 DEFAULT_ANCHOR_OFFSET{35, 23};
    static constexpr float MODEL_DEPTH = 50;
    static constexpr Vec3 DEFAULT_ROTATION{50, 200, 0};

    /// Where the models of tutorial popups stand; none while the menus' model controller has not placed it.
    static Ref<SceneObject> TutorialPopupAnchor();

    void SetCharacter(CharacterId character, float scale, std::optional<Vec2> anchorOffset = std::nullopt,
                      bool posing = false, Vec3 rotationOffset = {}, Ref<MotionClip> poseClip = nullptr,
                      bool useSpecialAsset = false);
    void ShowCharacter();
    void HideCharacter();

    Ref<CharacterModel> characterModel() const { return _characterModel; }
    bool characterHidden() const { return _characterHidden; }

protected:
    /// The scale that every character popup gives its model.
    static constexpr float CHARACTER_SCALE = 19;

    /// Puts the text of `key` in the current language on the label, when there is one.
    static void SetText(const Ref<Label>& label, std::string_view key);

    void WhenDisabled() override;

private:
    static Routine StartIdleAnimationsNextFrame(Ref<CharacterPopup> popup);

    Ref<CharacterModel> _characterModel;
    bool _characterHidden = false;
};

}  // namespace zemlin
