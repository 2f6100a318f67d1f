/*
 * Free functions that the cloud-save popups call to navigate, queue banners, set a button's look
 * and report to analytics. They keep no state of their own: each reads what it needs from
 * Navigation, CloudSave, GameCenterPlugin or its arguments at the moment of the call. Both banner
 * functions fill a SlideIn and leave it in Navigation's queue, and drop it when Navigation isn't
 * instanced. AnnounceFailureIfUnchanged builds on the first of them.
 */
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

#include <vector>

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "data/texts/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "net/account/Auth.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/layout/Layout.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

void OpenAdvancedComparison(const char* source) {
    Navigation::PushPopup(UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP);
    Flurry::LogEventWithAParameter("CloudSave Advanced Comparison Popup", "Source", source);
}

void ShowTopBar(bool shown) {
    const Ref<SceneObject> bar = Navigation::TopBar();
    if (const Ref<TopBar> topBar = bar ? bar->Get<TopBar>() : Ref<TopBar>()) {
        topBar->ShowTopBar(shown);
    }
}

void QueueCloudSaveSlideIn(CloudSaveState state) {
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::CloudSave;
        slideIn.cloudSaveState = state;
        Navigation::QueueSlideIn(slideIn);
    }
}

// `before` must be read ahead of the sign-in. Inactive before and after queues the Inactive
// banner; Inactive turning into Error queues nothing here; Active or Conflict afterwards stays
// silent whatever came before.
void AnnounceFailureIfUnchanged(CloudSaveState before) {
    const CloudSaveState after = CloudSave::state();
    if (after != CloudSaveState::Active && after != CloudSaveState::Conflict && after == before) {
        QueueCloudSaveSlideIn(after);
    }
}

void QueueCloudSaveMessage(std::string_view textId) {
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::CloudSaveMessage;
        slideIn.stringValue = Strings::Get(textId);
        Navigation::QueueSlideIn(slideIn);
    }
}

void SetButtonAvailable(const Ref<UIButtonOverlayOff>& overlay, bool available) {
    if (!overlay) {
        return;
    }
    if (available) {
        overlay->GoToNormalState();
    } else {
        overlay->GoToNotAvailableState();
    }
}

bool NeedsGameServicePopup() {
    return GameCenterPlugin::isSupported() && !GameCenterPlugin::GetLocalPlayer().authenticated &&
           !GameCenterPlugin::hasLoginView();
}

// The name is checked before the first wait, so the celebration must already be in front when this
// starts; otherwise the routine ends at once.
Routine WhileCelebrating() {
    for (;;) {
        if (Navigation::GetCurrentPopupName() != UIScreens::CLOUDSAVE_CELEBRATION_POPUP) {
            co_return;
        }
        co_await NextFrame();
    }
}

void ReportCloudSaveEnabled(const std::string& source, bool nativeLoggedIn) {
    Flurry::Parameters parameters{{source, nativeLoggedIn ? "NativeLoggedIn" : "NativeLoggedOut"}, {"Source", source}};
    if (nativeLoggedIn) {
        parameters.insert_or_assign("TarvoTag", Auth::tarvoTag());
    }
    Flurry::LogEventWithSeveralParameters("CloudSave Enabled", parameters);
}

void ClearLayout(const Ref<Layout>& layout) {
    if (!layout) {
        return;
    }
    // The loop walks a copy of the list, because destroying a child at once takes it out of its
    // parent while the loop is still running.
    const std::vector<Transform*> children = layout->Node().Children();
    for (Transform* child : children) {
        DestroyNow(Ref<SceneObject>(&child->Owner()));
    }
}

}  // namespace zemlin
