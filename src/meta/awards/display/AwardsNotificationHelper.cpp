/*
 * Keeps an awards badge in step with the number of new visible awards. The badge is refreshed when
 * the component is enabled, and then each frame while the awards screen is on top, until a count
 * of 0 sets the flag that ends this polling.
 */
#include "meta/awards/display/AwardsNotificationHelper.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "meta/awards/AwardsManager.h"
#include "ui/Navigation.h"

namespace zemlin {
namespace {

void Show(Widget* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

}  // namespace

ENGINE_REGISTER(AwardsNotificationHelper);

void AwardsNotificationHelper::Describe(TypeBuilder<AwardsNotificationHelper>& type) {
    type.Base<Component>()
        .Field("notificationIcon", &AwardsNotificationHelper::notificationIcon)
        .Field("notificationLabel", &AwardsNotificationHelper::notificationLabel)
        .Field("exclamationMark", &AwardsNotificationHelper::exclamationMark)
        .Field("_hasGoneToZero", &AwardsNotificationHelper::_hasGoneToZero);
}

void AwardsNotificationHelper::RefreshNotification() {
    const int count = AwardsManager::instance().GetNumberOfNewVisibleAwards();
    Show(notificationIcon.Get(), count >= 1);
    Show(exclamationMark.Get(), count == 1);
    Show(notificationLabel.Get(), count > 1);
    // The icon shows from 1 up, but the label only from 2, so at a count of 1 the text is set on a
    // hidden label.
    if (count >= 1 && notificationLabel) {
        notificationLabel->SetText(std::to_string(count));
    }
    if (count == 0) {
        _hasGoneToZero = true;
    }
}

// The flag stops only this polling: enabling the component or calling RefreshNotification directly
// still updates the badge.
void AwardsNotificationHelper::EachFrame() {
    if (_hasGoneToZero) {
        return;
    }
    if (Navigation::GetTopScreenName() == "AwardsScreen") {
        RefreshNotification();
    }
}

}  // namespace zemlin
