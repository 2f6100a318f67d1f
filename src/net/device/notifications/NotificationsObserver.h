#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct Notification {
    std::optional<std::string> type;  ///< Such as "job".
    std::optional<std::string> message;
    Value userInfo;  ///< A map, or null.
};

/// Tells the game of remote notifications: those that come while it runs, and the one that brought it up.
/// `Notifications::Init` must have run by its first frame.
class NotificationsObserver : public Component {
public:
    using NotificationHandler = Callback<const Notification&>;

    static void Describe(TypeBuilder<NotificationsObserver>& type);

    static constexpr const char* TITLE_DICT_KEY = "title";
    static constexpr const char* MESSAGE_DICT_KEY = "message";
    static constexpr const char* TYPE_DICT_KEY = "type";
    static constexpr const char* SOUNDNAME_DICT_KEY = "soundName";
    static constexpr const char* USERINFO_DICT_KEY = "userInfo";

    /// Made on first use.
    static Ref<NotificationsObserver> instance();

    static std::optional<Notification> DidAppStartFromNotificationAndroid();
    /// iOS has no notification service in this build.
    static std::optional<Notification> DidAppStartFromNotificationIOS() { return std::nullopt; }

    /// Announces all that the service holds, and leaves them there: clear it to hear of each only once.
    void onAndroidNotificationReceived();
    void alertListeners(const Notification& notification) { onNotificationReceived.Raise(notification); }

    Event<const Notification&> onNotificationReceived;
    Event<const Notification&> onNotificationPressed;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void AnnounceOpening();

    static inline constinit Ref<NotificationsObserver> _instance;
};

}  // namespace zemlin
