#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class BreadCrumbHelper;

/// A disc on a menu button that counts what the player has not looked at yet: "!" for one thing, the number for
/// more, nothing for none. Each kind of badge says what it counts and whether it shows.
class NotificationBadge : public Component {
public:
    static void Describe(TypeBuilder<NotificationBadge>& type);

    void RefreshNotification();
    virtual int Count() const = 0;
    /// With the count above 0; the me badge asks more.
    virtual bool ShouldShow(int count) const { return count > 0; }

    Ref<Sprite> notificationIcon;
    Ref<Label> notificationLabel;
    Ref<Sprite> exclamationMark;

protected:
    void WhenEnabled() override { RefreshNotification(); }
    /// After a refresh that found nothing to show.
    virtual void OnHidden() {}
};

/// A badge that also counts again, ten times a second, while its own screen is on top, until the count has gone to 0:
/// the screen marks things as seen while the player looks.
class PollingNotificationBadge : public NotificationBadge {
public:
    static void Describe(TypeBuilder<PollingNotificationBadge>& type);

    static constexpr float UPDATE_INTERVAL = 0.1f;  ///< Seconds between counts.

    bool hasGoneToZero() const { return _hasGoneToZero; }

protected:
    /// The screen that marks this badge's things as seen.
    virtual const char* ScreenName() const = 0;
    void OnHidden() override { _hasGoneToZero = true; }

private:
    void EachFrame() override;

    bool _hasGoneToZero = false;
    float _currentInterval = 0;
};

/// New characters and new outfits, on the characters button.
class CharactersNotificationHelper : public PollingNotificationBadge {
public:
    static void Describe(TypeBuilder<CharactersNotificationHelper>& type);
    int Count() const override;

private:
    const char* ScreenName() const override { return "CharacterScreen"; }
};

/// New boards, on the boards button.
class BoardsNotificationHelper : public PollingNotificationBadge {
public:
    static void Describe(TypeBuilder<BoardsNotificationHelper>& type);
    int Count() const override;

private:
    const char* ScreenName() const override { return "BoardScreen"; }
};

/// Both counts together on the me button, which gives way to the button's breadcrumb.
class MeButtonNotificationHelper : public NotificationBadge {
public:
    static void Describe(TypeBuilder<MeButtonNotificationHelper>& type);
    int Count() const override;
    bool ShouldShow(int count) const override;

    Ref<BreadCrumbHelper> breadCrumbHelper;
};

}  // namespace zemlin
