/*
 * Loads the theme on first request, shares it, and copies its colours to and from the backup.
 * Neither copy repaints anything: a popup that is already loaded shows the result only once
 * RefreshWelcomePopup has run.
 */
#include "data/colors/WelcomePopupTheme.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/Navigation.h"
#include "ui/popups/characters/WelcomePopup.h"

namespace zemlin {

namespace {

constinit Ref<WelcomePopupTheme> _instance;

// Both lists need at least COLOR_COUNT entries, because at() throws past the end. Entries after
// those are left alone.
void CopyBoth(const std::vector<Color32>& from, std::vector<Color32>& to) {
    for (int index = 0; index < WelcomePopupTheme::COLOR_COUNT; ++index) {
        to.at(index) = from.at(index);
    }
}

}  // namespace

ENGINE_REGISTER(WelcomePopupTheme);

void WelcomePopupTheme::Describe(TypeBuilder<WelcomePopupTheme>& type) {
    type.Namespace("Info")
        .Base<Asset>()
        .Field("_backupColors", &WelcomePopupTheme::_backupColors)
        .Field("colors", &WelcomePopupTheme::colors);
}

Ref<WelcomePopupTheme> WelcomePopupTheme::instance() {
    // A load that gives nothing isn't remembered, so the next call tries again.
    if (!_instance) {
        _instance = Resources::Load<WelcomePopupTheme>("Info/WelcomePopupTheme");
    }
    return _instance;
}

void WelcomePopupTheme::Reset() {
    CopyBoth(_backupColors, colors);
}

void WelcomePopupTheme::UpdateBackupColors() {
    CopyBoth(colors, _backupColors);
}

void WelcomePopupTheme::RefreshWelcomePopup() {
    const Ref<SceneObject> cached = Navigation::GetScreenFromCache("WelcomePopup");
    // Without a cached screen the Ref stays empty, and there is nothing to repaint.
    if (const Ref<WelcomePopup> popup = cached ? cached->Get<WelcomePopup>() : Ref<WelcomePopup>()) {
        popup->UpdateColors();
    }
}

}  // namespace zemlin
