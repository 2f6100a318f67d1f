#pragma once

#include "engine/reflect/Described.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class TutorialMultilineLabelsHelper;

/// "WelcomePopup": greets the player on the first start after an update, with three lines of news.
class WelcomePopup : public CharacterPopup {
public:
    static void Describe(TypeBuilder<WelcomePopup>& type);

    float screenOffset() const override { return 0; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;
    bool ShouldShowTopBar() const override { return false; }

    /// Paints the callout with the colours of `WelcomePopupTheme`.
    void UpdateColors();
    void OkClicked();

private:
    Ref<Label> _calloutLabel;
    Ref<Label> _buttonText;
    Ref<Sprite> _calloutBackgroundSprite;
    Ref<Sprite> _calloutBackgroundTriangleSprite;
    Ref<SceneObject> _centerAnchor;
    Ref<SceneObject> _tutorialMultiLinesPrefab;
    Ref<TutorialMultilineLabelsHelper> _tutorialLinesHelper;
};

}  // namespace zemlin
