/*
 * Greets the player with a character, a callout and three pairs of text lines. Init builds the
 * line panel, Show fills it and applies the theme colours, and OK just closes the popup. What
 * follows is decided in Hide, which may queue the token mystery box popup.
 */
#include "ui/popups/characters/WelcomePopup.h"

#include "data/catalogues/CharacterId.h"
#include "data/colors/WelcomePopupTheme.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/missions/tutorial/TutorialMultilineLabelsHelper.h"
#include "meta/rewards/MysteryBox.h"
#include "save/facades/UserSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(WelcomePopup);

namespace {

constexpr Vec2 WELCOME_ANCHOR{43, 6.43f};

}  // namespace

void WelcomePopup::Describe(TypeBuilder<WelcomePopup>& type) {
    type.Base<CharacterPopup>()
        .Field("_calloutLabel", &WelcomePopup::_calloutLabel)
        .Field("_buttonText", &WelcomePopup::_buttonText)
        .Field("_calloutBackgroundSprite", &WelcomePopup::_calloutBackgroundSprite)
        .Field("_calloutBackgroundTriangleSprite", &WelcomePopup::_calloutBackgroundTriangleSprite)
        .Field("_centerAnchor", &WelcomePopup::_centerAnchor)
        .Field("_tutorialMultiLinesPrefab", &WelcomePopup::_tutorialMultiLinesPrefab)
        .Handler("OkClicked", &WelcomePopup::OkClicked);
}

// Without an anchor the helper stays unset, and Show then leaves out the lines but still fills the
// callout and button.
void WelcomePopup::Init() {
    if (_centerAnchor) {
        _tutorialLinesHelper =
            TutorialMultilineLabelsHelper::AddToSceneObject(*_centerAnchor, _tutorialMultiLinesPrefab);
    }
}

void WelcomePopup::Show() {
    SetCharacter(CharacterId::nick, CHARACTER_SCALE, WELCOME_ANCHOR);
    if (_calloutLabel) {
        _calloutLabel->SetText(Strings::Get("POPUP_WELCOME_TITLE_LINE_1"));
    }
    if (_buttonText) {
        _buttonText->SetText(Strings::Get("OK"));
    }
    if (_tutorialLinesHelper) {
        _tutorialLinesHelper->SetText("POPUP_WELCOME_LINE1BIG", "POPUP_WELCOME_LINE1SMALL", "POPUP_WELCOME_LINE2BIG",
                                      "POPUP_WELCOME_LINE2SMALL", "POPUP_WELCOME_LINE3BIG", "POPUP_WELCOME_LINE3SMALL");
    }
    UpdateColors();
}

// Show calls this each time, so a changed theme is picked up at the next showing. With no theme,
// or one with fewer than COLOR_COUNT colours, the widgets keep the colours they have.
void WelcomePopup::UpdateColors() {
    const Ref<WelcomePopupTheme> theme = WelcomePopupTheme::instance();
    if (!theme || theme->colors.size() < WelcomePopupTheme::COLOR_COUNT) {
        return;
    }
    const Color background = theme->colors[0].ToColor();
    // Both sprites get colour 0 so that the callout and its triangle read as one shape; colour 1
    // goes to the text. Either sprite may be unset.
    for (const Ref<Sprite>& sprite : {_calloutBackgroundSprite, _calloutBackgroundTriangleSprite}) {
        if (sprite) {
            sprite->SetColor(background);
        }
    }
    if (_calloutLabel) {
        _calloutLabel->SetColor(theme->colors[1].ToColor());
    }
}

void WelcomePopup::OkClicked() {
    ClosePopup();
}

void WelcomePopup::Hide() {
    // The box is offered if the player has not received the free one and tokens are available. The
    // ignore flag is set before the popup is queued, and the character is hidden on either path.
    if (!UserSave::hasUserRecievedFreeTokenMysteryBox() && MysteryBox::AreTokensAvailable()) {
        Navigation::SetIgnoreLastPopupClosed(true);
        Navigation::QueuePopup(UIScreens::TOKEN_MYSTERY_BOX_POPUP);
    }
    HideCharacter();
}

// Hides just the character while the popup stays open; GainFocus shows it again without another
// SetCharacter.
void WelcomePopup::LoseFocus() {
    HideCharacter();
}

void WelcomePopup::GainFocus() {
    ShowCharacter();
}

}  // namespace zemlin
