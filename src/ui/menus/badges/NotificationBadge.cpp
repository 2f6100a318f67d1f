/*
 * Turns a count of unseen things into one of three looks, hidden, an exclamation mark or a number.
 * RefreshNotification does this for all badges and takes the count and the decision to show from
 * virtual methods. A polling badge repeats it from EachFrame while its screen is on top, and the
 * OnHidden hook ends the polling.
 */
#include "ui/menus/badges/NotificationBadge.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/Navigation.h"
#include "ui/helpers/IfSet.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/boards/HoverboardStickerManager.h"
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"

namespace zemlin {

ENGINE_REGISTER(NotificationBadge);
ENGINE_REGISTER(PollingNotificationBadge);
ENGINE_REGISTER(CharactersNotificationHelper);
ENGINE_REGISTER(BoardsNotificationHelper);
ENGINE_REGISTER(MeButtonNotificationHelper);

void NotificationBadge::Describe(TypeBuilder<NotificationBadge>& type) {
    type.Base<Component>()
        .Field("notificationIcon", &NotificationBadge::notificationIcon)
        .Field("notificationLabel", &NotificationBadge::notificationLabel)
        .Field("exclamationMark", &NotificationBadge::exclamationMark);
}

void NotificationBadge::RefreshNotification() {
    const int count = Count();
    const bool shown = ShouldShow(count);
    EnableSprite(notificationIcon, shown);
    // A count of 1 lights the disc and the mark, a count of 3 the disc and the label with "3", and
    // a count of 0 neither.
    EnableSprite(exclamationMark, shown && count == 1);
    if (notificationLabel) {
        notificationLabel->SetEnabled(shown && count > 1);
        if (shown) {
            notificationLabel->SetText(std::to_string(count));
        }
    }
    if (!shown) {
        OnHidden();
    }
}

void PollingNotificationBadge::Describe(TypeBuilder<PollingNotificationBadge>& type) {
    type.Base<NotificationBadge>();
}

void PollingNotificationBadge::EachFrame() {
    // Nothing in the class sets this flag back, so polling ends at the first refresh that shows
    // nothing; enabling the badge still refreshes it.
    if (_hasGoneToZero) {
        return;
    }
    if (Navigation::GetTopScreenName() != ScreenName()) {
        return;
    }
    // The interval starts at 0, so the first frame on the screen counts at once. Adding the
    // interval instead of assigning it keeps the overshoot: from -0.02 the next wait is 0.08
    // seconds.
    if (_currentInterval <= 0) {
        _currentInterval += UPDATE_INTERVAL;
        RefreshNotification();
    } else {
        _currentInterval -= Time::Delta();
    }
}

void CharactersNotificationHelper::Describe(TypeBuilder<CharactersNotificationHelper>& type) {
    type.Base<PollingNotificationBadge>();
}

int CharactersNotificationHelper::Count() const {
    return CharacterStickerManager::GetNumberOfNewCharactersOrThemes();
}

void BoardsNotificationHelper::Describe(TypeBuilder<BoardsNotificationHelper>& type) {
    type.Base<PollingNotificationBadge>();
}

int BoardsNotificationHelper::Count() const {
    return HoverboardStickerManager::GetNumberOfNewHoverboardsAndThemes();
}

void MeButtonNotificationHelper::Describe(TypeBuilder<MeButtonNotificationHelper>& type) {
    type.Base<NotificationBadge>().Field("breadCrumbHelper", &MeButtonNotificationHelper::breadCrumbHelper);
}

int MeButtonNotificationHelper::Count() const {
    return CharacterStickerManager::GetNumberOfNewCharactersOrThemes() +
           HoverboardStickerManager::GetNumberOfNewHoverboardsAndThemes();
}

bool MeButtonNotificationHelper::ShouldShow(int count) const {
    // Without a breadcrumb helper the badge stays hidden, and both sticker flows must be on, since
    // the count mixes characters and boards.
    return count > 0 && breadCrumbHelper && !breadCrumbHelper->IsAnyBreadCrumbActive() &&
           CharacterStickerManager::ShouldShowCharacterThemesStickerFlow() &&
           HoverboardStickerManager::ShouldShowHoverboardStickerFlow();
}

}  // namespace zemlin
