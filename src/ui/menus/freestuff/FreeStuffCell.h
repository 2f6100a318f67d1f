#pragma once

// What the big and the small cells of the free-stuff screen share: a card painted from a payload, and a button that
// a video controller drives through its three looks: loading, no video and ready.

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/VideoButtonPayload.h"

namespace engine {
class Label;
class Sprite;
class StateAnimator;
}  // namespace engine

namespace zemlin {

class DefaultRenderTextureSetup;
class HorizontalLayout;
class RewardForVideoButtonController;
class UIButtonOverlayOff;

/// A small cell's colours and texts. The texts are keys, but for the description, which shows as it stands.
struct SmallFreeStuffContainerPayload {
    Color32 bgGradientTopColor;
    Color32 bgGradientBottomColor;
    Color32 outlineGradientTopColor;
    Color32 outlineGradientBottomColor;
    Color32 glowColor;
    Color32 titleTextColor;
    Color32 titleTextShadow;
    Color32 descriptionTextColor;
    Color32 descriptionTextShadow;
    std::string iconSpriteName;
    std::string headerString;
    std::string descriptionString;
    std::string buttonString;
    std::string buttonLoadingString;
    VideoButtonPayload adPayload;
    Callback<> clickAction;
};

class FreeStuffCell : public Component {
public:
    static void Describe(TypeBuilder<FreeStuffCell>& type);

    ENGINE_NESTED_ENUM(ButtonState, Loading = 0, NoVideo = 1, VideoReady = 2);

    /// Seconds of game time that a ready cell's TV holds still, so that all of them start over together.
    static constexpr float TV_PAUSE_SECONDS = 0.5f;

    void OnButtonClick();
    void SetActiveState() { SetButtonState(ButtonState::VideoReady); }
    void SetLoadingState() { SetButtonState(ButtonState::Loading); }
    void SetInactiveState() { SetButtonState(ButtonState::NoVideo); }
    void RefreshVideoLogo();
    void AlignText();

    ButtonState buttonState() const { return _buttonState; }
    const Shared<RewardForVideoButtonController>& videoHandler() const { return _videoHandler; }

protected:
    void WhenDestroyed() override;

    const SmallFreeStuffContainerPayload& look() const { return _look; }
    void Paint(SmallFreeStuffContainerPayload look);
    /// The glint that the star camera draws over the icon.
    void SetupIconStars();
    /// Puts a controller on the look's video and lets it drive the button, and joins the screen's TV icons.
    void StartVideo();
    void SubscribeAlignText();
    void SetButtonState(ButtonState state);

    /// The text of a button with no video to show, when the device is online.
    virtual const char* NoVideoKey() const = 0;
    /// Whether the TV shows on a ready button.
    virtual bool ShowsTvWhenReady() const { return true; }
    /// Shows what only one kind of cell has, for a button state.
    virtual void ShowStateExtras(ButtonState) {}
    virtual void JoinTvIcons() = 0;

    Ref<Sprite> _background;
    Ref<Sprite> _outline;
    Ref<Sprite> _glow;
    Ref<Sprite> _icon;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _buttonLabel;
    Ref<HorizontalLayout> _buttonLayout;
    Ref<SceneObject> _tvIcon;
    Ref<SceneObject> _loadingSpinner;
    Ref<SceneObject> _noConnection;
    Ref<UIButtonOverlayOff> _buttonOverlay;
    Shared<DefaultRenderTextureSetup> _starRenderTexture;
    Ref<StateAnimator> _tvAnimator;

    SmallFreeStuffContainerPayload _look;
    Shared<RewardForVideoButtonController> _videoHandler;
    ButtonState _buttonState = ButtonState::NoVideo;

private:
    void ResumeTv();
};

}  // namespace zemlin
