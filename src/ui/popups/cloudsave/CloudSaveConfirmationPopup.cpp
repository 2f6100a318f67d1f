/*
 * Asks one of four prepared questions and passes the answer to callbacks supplied by the caller.
 * The questions live in one lazily made store, together with a pointer to the one to ask next. A
 * caller runs PreparePayload and then pushes the popup; Show picks up the active question and
 * Present fills the widgets from it. The popup keeps a pointer into the store, not a copy, so the
 * callbacks are looked up at the moment of the click.
 */
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"

#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/fitting/FitSpriteToWidget.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveConfirmationPopup);

namespace {

using Payload = CloudSaveConfirmationPopupPayload;
using ConfirmationState = Payload::ConfirmationState;

struct Payloads {
    Payloads() {
        // The parameters run bad before good, matching the field order of the payload, and the two
        // empty braces leave the callbacks unset until PreparePayload supplies them.
        const auto make = [](const char* text, const char* bad, const char* good, const char* icon, const char* accent,
                             const char* label) {
            return Payload{{}, {}, Strings::Get(text), Strings::Get(bad), Strings::Get(good), icon, accent, label};
        };
        // Here the bad button carries out the action and the good one cancels. In the other three
        // questions it is the reverse, so callers must pass their callbacks to match.
        disconnect = make("CLOUDSAVE_CONFIRMATION_DESCRIPTION_DISCONNECT", "CLOUDSAVE_CONFIRMATION_BUTTON_DISCONNECT",
                          "CLOUDSAVE_CONFIRMATION_BUTTON_CANCEL", "ic_cloud", "ic_x_red", "Disconnect");
        keepLocal = make("CLOUDSAVE_CONFIRMATION_DESCRIPTION_LOCAL", "CLOUDSAVE_CONFIRMATION_BUTTON_CANCEL",
                         "CLOUDSAVE_CONFIRMATION_BUTTON_UPLOAD", "ic_phone", "ic_upload", "KeepLocal");
        keepOnline = make("CLOUDSAVE_CONFIRMATION_DESCRIPTION_CLOUD", "CLOUDSAVE_CONFIRMATION_BUTTON_CANCEL",
                          "CLOUDSAVE_CONFIRMATION_BUTTON_DOWNLOAD", "ic_cloud", "ic_download", "KeepCloud");
        loadProgress = make("CLOUDSAVE_CONFIRMATION_DESCRIPTION_LOAD", "CLOUDSAVE_CONFIRMATION_BUTTON_CANCEL",
                            "CLOUDSAVE_CONFIRMATION_BUTTON_LOAD", "ic_cloud", "ic_download", "LoadProgress");
    }

    Payload disconnect;
    Payload keepLocal;
    Payload keepOnline;
    Payload loadProgress;
    // Points at a question and doesn't own it; null means that none has been prepared.
    Payload* active = nullptr;
};

// With constinit there is no dynamic initialization at program start; the texts are looked up on
// first access, when the string tables can be ready.
constinit FirstUse<Payloads> payloads;

}  // namespace

Payload& Payload::DISCONNECT_PAYLOAD() {
    return payloads->disconnect;
}

Payload& Payload::KEEP_LOCAL_PAYLOAD() {
    return payloads->keepLocal;
}

Payload& Payload::KEEP_ONLINE_PAYLOAD() {
    return payloads->keepOnline;
}

Payload& Payload::LOAD_PROGRESS_PAYLOAD() {
    return payloads->loadProgress;
}

Payload& Payload::Of(ConfirmationState state) {
    switch (state) {
        case ConfirmationState::Disconnect:
            return DISCONNECT_PAYLOAD();
        case ConfirmationState::KeepLocal:
            return KEEP_LOCAL_PAYLOAD();
        case ConfirmationState::KeepOnline:
            return KEEP_ONLINE_PAYLOAD();
        case ConfirmationState::LoadProgress:
            break;
    }
    // LoadProgress ends up here, as would a value outside the enum.
    return LOAD_PROGRESS_PAYLOAD();
}

Payload* Payload::activePayload() {
    return payloads->active;
}

void Payload::SetActivePayload(Payload* payload) {
    payloads->active = payload;
}

// Each question exists once, so preparing it again replaces both answers, and an empty callback
// clears the earlier one. The texts and icons stay as they are.
void Payload::PreparePayload(ConfirmationState state, Callback<> good, Callback<> bad) {
    Payload& payload = Of(state);
    payload.goodButtonClicked = std::move(good);
    payload.badButtonClicked = std::move(bad);
    SetActivePayload(&payload);
}

void CloudSaveConfirmationPopup::Describe(TypeBuilder<CloudSaveConfirmationPopup>& type) {
    type.Base<UIPopup>()
        .Field("_text", &CloudSaveConfirmationPopup::_text)
        .Field("_badButton", &CloudSaveConfirmationPopup::_badButton)
        .Field("_goodButton", &CloudSaveConfirmationPopup::_goodButton)
        .Field("_cornerIcon", &CloudSaveConfirmationPopup::_cornerIcon)
        .Field("_cornerAccentIcon", &CloudSaveConfirmationPopup::_cornerAccentIcon)
        .Field("_fitCornerIcon", &CloudSaveConfirmationPopup::_fitCornerIcon)
        .Field("_fitCornerAccentIcon", &CloudSaveConfirmationPopup::_fitCornerAccentIcon)
        .Handler("GoodButtonClicked", &CloudSaveConfirmationPopup::GoodButtonClicked)
        .Handler("BadButtonClicked", &CloudSaveConfirmationPopup::BadButtonClicked)
        .Handler("SetupDisconnect", &CloudSaveConfirmationPopup::SetupDisconnect)
        .Handler("SetupKeepLocal", &CloudSaveConfirmationPopup::SetupKeepLocal)
        .Handler("SetupKeepOnline", &CloudSaveConfirmationPopup::SetupKeepOnline)
        .Handler("SetupLoadProgress", &CloudSaveConfirmationPopup::SetupLoadProgress);
}

void CloudSaveConfirmationPopup::Init() {
    SetupBasic();
}

void CloudSaveConfirmationPopup::Show() {
    // Resets the captions first, so that without an active question the buttons read "Bad" and
    // "Good" instead of the last question's texts.
    SetupBasic();
    if (Payload* payload = Payload::activePayload()) {
        Present(*payload);
    }
}

void CloudSaveConfirmationPopup::SetupBasic() {
    // Without the colour table the widgets keep their own colours, and the captions below are
    // still set.
    if (const Ref<ColorData> colors = ColorData::instance()) {
        if (_text) {
            _text->SetColor(colors->peacock);
        }
        for (const Ref<Label>& caption : {_badButton, _goodButton}) {
            if (caption) {
                caption->SetEffectColor(colors->midnight);
            }
        }
    }
    SetText(_badButton, "Bad");
    SetText(_goodButton, "Good");
}

void CloudSaveConfirmationPopup::Present(Payload& payload) {
    // The question must outlive the popup's use of it, which holds for the four in the store.
    // Preparing the same question again while it is showing changes what its buttons do.
    _payload = &payload;
    SetText(_text, payload.text);
    SetText(_badButton, payload.badButtonText);
    SetText(_goodButton, payload.goodButtonText);
    if (_cornerIcon) {
        _cornerIcon->SetSpriteName(payload.cornerIcon);
    }
    if (_cornerAccentIcon) {
        _cornerAccentIcon->SetSpriteName(payload.cornerAccentIcon);
    }
    // Fitting comes after both sprite names are set, so that it works from the new sprites.
    for (const Ref<FitSpriteToWidget>& fitter : {_fitCornerIcon, _fitCornerAccentIcon}) {
        if (fitter) {
            fitter->FitNow();
        }
    }
}

void CloudSaveConfirmationPopup::GoodButtonClicked() {
    Answer(true);
}

void CloudSaveConfirmationPopup::BadButtonClicked() {
    Answer(false);
}

void CloudSaveConfirmationPopup::Answer(bool good) {
    // No question has been presented yet, so there is nothing to answer or report.
    if (!_payload) {
        return;
    }
    // Copies: the answer may prepare another question, or take this popup away.
    const Callback<> action = good ? _payload->goodButtonClicked : _payload->badButtonClicked;
    const std::string label = _payload->flurryParameter;
    // An unset answer does nothing, but the click is still reported.
    if (action) {
        action();
    }
    // Uses only locals, since the action may have removed the popup. A good answer to KeepLocal
    // sends "KeepLocal" as "Good" and "state" as "KeepLocal"; for Disconnect, "Bad" is the answer
    // that switches off.
    Flurry::LogEventWithSeveralParameters("CloudSave Confirmation Popup",
                                          {{label, good ? "Good" : "Bad"}, {"state", label}});
}

}  // namespace zemlin
