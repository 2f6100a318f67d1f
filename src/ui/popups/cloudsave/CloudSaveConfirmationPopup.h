#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class FitSpriteToWidget;

/// One of the four cloud-save questions that cannot be undone: its texts, icons and the two answers.
struct CloudSaveConfirmationPopupPayload {
    ENGINE_NESTED_ENUM(ConfirmationState, Disconnect = 0, KeepLocal = 1, KeepOnline = 2, LoadProgress = 3);

    Callback<> goodButtonClicked;
    Callback<> badButtonClicked;
    std::string text;
    std::string badButtonText;
    std::string goodButtonText;
    std::string cornerIcon;
    std::string cornerAccentIcon;
    std::string flurryParameter;  ///< Names the question in analytics.

    // Made on first use, in the language of that moment, and kept until the game ends.
    static CloudSaveConfirmationPopupPayload& DISCONNECT_PAYLOAD();
    static CloudSaveConfirmationPopupPayload& KEEP_LOCAL_PAYLOAD();
    static CloudSaveConfirmationPopupPayload& KEEP_ONLINE_PAYLOAD();
    static CloudSaveConfirmationPopupPayload& LOAD_PROGRESS_PAYLOAD();
    static CloudSaveConfirmationPopupPayload& Of(ConfirmationState state);

    /// What the next showing asks; null until a caller prepared one.
    static CloudSaveConfirmationPopupPayload* activePayload();
    static void SetActivePayload(CloudSaveConfirmationPopupPayload* payload);

    /// Makes that question the next one, with these answers in place of the last preparation's.
    static void PreparePayload(ConfirmationState state, Callback<> good, Callback<> bad);
};

/// "CloudSaveConfirmationPopup": asks once more before the cloud save is switched off or one copy of the progress
/// replaces the other. A caller prepares the question and pushes the popup in front of its own; the answers close
/// whatever must close, never the popup itself.
class CloudSaveConfirmationPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveConfirmationPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

    void GoodButtonClicked();
    void BadButtonClicked();

    // Previews of each question as it stands, answers and all.
    void SetupDisconnect() { Present(CloudSaveConfirmationPopupPayload::DISCONNECT_PAYLOAD()); }
    void SetupKeepLocal() { Present(CloudSaveConfirmationPopupPayload::KEEP_LOCAL_PAYLOAD()); }
    void SetupKeepOnline() { Present(CloudSaveConfirmationPopupPayload::KEEP_ONLINE_PAYLOAD()); }
    void SetupLoadProgress() { Present(CloudSaveConfirmationPopupPayload::LOAD_PROGRESS_PAYLOAD()); }

private:
    void SetupBasic();
    void Present(CloudSaveConfirmationPopupPayload& payload);
    void Answer(bool good);

    Ref<Label> _text;
    Ref<Label> _badButton;
    Ref<Label> _goodButton;
    Ref<Sprite> _cornerIcon;
    Ref<Sprite> _cornerAccentIcon;
    Ref<FitSpriteToWidget> _fitCornerIcon;
    Ref<FitSpriteToWidget> _fitCornerAccentIcon;
    CloudSaveConfirmationPopupPayload* _payload = nullptr;
};

}  // namespace zemlin
