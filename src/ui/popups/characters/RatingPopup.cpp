/*
 * Fills and answers the popup that asks the player to rate the app. Show sets the character and
 * texts; after that the two click handlers do the work. Each answer closes the popup, stores
 * whether to ask again together with the running bundle version, and reports the outcome to
 * analytics. The stored flag and version outlive the popup through the save facades.
 */
#include "ui/popups/characters/RatingPopup.h"

#include "analytics/Flurry.h"
#include "data/catalogues/CharacterId.h"
#include "data/globals/Globals.h"
#include "data/links/LinkForPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/input/CheckBox.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(RatingPopup);

namespace {

constexpr Vec2 RATING_ANCHOR{32, 0};

}  // namespace

void RatingPopup::Describe(TypeBuilder<RatingPopup>& type) {
    type.Base<CharacterPopup>()
        .Field("bigLabel", &RatingPopup::bigLabel)
        .Field("pleaseLabel", &RatingPopup::pleaseLabel)
        .Field("rateButtonLabel", &RatingPopup::rateButtonLabel)
        .Field("cancelButtonLabel", &RatingPopup::cancelButtonLabel)
        .Field("notAgainLabel", &RatingPopup::notAgainLabel)
        .Field("notAgainCheckBox", &RatingPopup::notAgainCheckBox)
        .Field("_checkMarkLayout", &RatingPopup::_checkMarkLayout)
        .Handler("OkClicked", &RatingPopup::OkClicked)
        .Handler("CancelClicked", &RatingPopup::CancelClicked);
}

void RatingPopup::Show() {
    SetCharacter(CharacterId::tricky, CHARACTER_SCALE, RATING_ANCHOR);
    SetText(bigLabel, "POPUP_RATING_BIG_LABEL");
    SetText(pleaseLabel, "POPUP_RATING_PLEASE_LABEL");
    SetText(rateButtonLabel, "POPUP_RATING_RATE_BUTTON_LABEL");
    SetText(cancelButtonLabel, "POPUP_RATING_CANCEL_BUTTON_LABEL");
    SetText(notAgainLabel, "POPUP_RATING_NOTAGAIN_LABEL");
    if (_checkMarkLayout) {
        _checkMarkLayout->Align(true);
    }
}

// Names and values are lists parted by semicolons and matched by position, so `values` needs two
// parts in this order: "Cancel;Ask again" gives Result = Cancel and Should ask again = Ask again.
void RatingPopup::Recorded(const std::string& values) const {
    Flurry::LogEventWithSeveralParameters("Rate the app popup", "Result;Should ask again", values);
}

void RatingPopup::OkClicked() {
    // Closing, saving and logging depend on this popup being the current one; opening the link
    // below does not.
    if (Navigation::GetCurrentPopupName() == UIScreens::RATING_POPUP) {
        Navigation::CloseActivePopups(UIScreens::RATING_POPUP);
        PreferencesSave::SetNeverAskForRating(true);
        UserSave::SetLastVersionRated(DeviceUtility::GetBundleVersion());
        Recorded("Ok;Do not ask again");
    }
    OpenLinkForPlayer(Globals::RatingURL());
}

void RatingPopup::CancelClicked() {
    if (Navigation::GetCurrentPopupName() != UIScreens::RATING_POPUP) {
        return;
    }
    Navigation::CloseActivePopups(UIScreens::RATING_POPUP);
    // A missing check box counts as unticked. The result is written either way, so cancelling with
    // an empty box stores false over an earlier true.
    const bool never = notAgainCheckBox && notAgainCheckBox->IsOn();
    PreferencesSave::SetNeverAskForRating(never);
    // The version is stored on a refusal too, so it marks the version in which the popup was last
    // answered, not proof of a rating.
    UserSave::SetLastVersionRated(DeviceUtility::GetBundleVersion());
    Recorded(never ? "Cancel;Do not ask again" : "Cancel;Ask again");
}

}  // namespace zemlin
