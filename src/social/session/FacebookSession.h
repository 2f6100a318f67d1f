#pragma once

#include <optional>
#include <string>

#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "social/session/FacebookError.h"

namespace engine {
class Texture;
}  // namespace engine

namespace zemlin {

ENGINE_ENUM(FacebookLoginType, NONE = 0, SYSTEM_ACCOUNT = 1, NATIVE_APP = 2, SAFARI = 3, WEB_VIEW = 4, TEST_USER = 5);
ENGINE_ENUM(FacebookDefaultAudience, NONE = 0, ONLY_ME = 1, FRIENDS = 2, EVERYONE = 3);
/// The platform's log priorities.
ENGINE_ENUM(FacebookLogLevel, VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6, ASSERT = 7);
ENGINE_ENUM(HttpMethod, GET = 0, POST = 1, DELETE = 2);

/// The one door to the social network's SDK on the phone: one object of the plug-in's session class, reached through
/// the native bridge. Each operation makes one native call; what takes time comes back as a message to this
/// component, carrying JSON and, for requests and dialogs, the ticket under which the handler waits in `PluginUtil`.
/// The session's state lives on the native side and is asked for each time.
///
/// One session is live at a time. The plug-in answers on Android only. Main thread only.
class FacebookSession : public Component {
public:
    ENGINE_NESTED_ENUM(State, CREATED = 0, CREATED_TOKEN_LOADED = 1, OPENING = 2, OPENED = 3, OPENED_TOKEN_UPDATED = 4,
                       CLOSED_LOGIN_FAILED = 5, CLOSED = 6);

    using StatusChangedHandler = Callback<State /*status*/, const std::optional<FacebookError>& /*error*/>;
    using DialogCompleteHandler =
        Callback<const std::optional<ValueMap>& /*result*/, const std::optional<FacebookError>& /*error*/>;
    using RequestCompleteHandler = Callback<const std::optional<ValueMap>& /*result*/,
                                            const std::optional<FacebookError>& /*error*/, bool /*isFromCache*/>;

    /// The plug-in's session class on the native side.
    static constexpr const char* JAVA_CLASS = "com.tarvo.plugins.facebook.FacebookSession";
    /// Where an uploaded picture goes when the caller names no place.
    static constexpr const char* DEFAULT_PHOTO_PATH = "me/photos";

    static void Describe(TypeBuilder<FacebookSession>& type);

    /// None before the first `Create`, and from the frame after a failed one.
    static Ref<FacebookSession> instance();
    static bool isSupported();
    static bool dialogsSupported();
    /// The network's id of this game. Android's plug-in is told it in its own configuration, so it is kept only.
    static const std::string& appId();
    static void SetAppId(std::string value);

    /// Raised only from the native side's state messages.
    static inline constinit Event<State, const std::optional<FacebookError>&> statusChangedEvent;

    /// Replaces a closed session; none while one that is not closed exists. `permissions` is a comma-separated list.
    static Ref<FacebookSession> Create(const std::optional<std::string>& permissions,
                                       FacebookDefaultAudience defaultAudience);
    static void SetLoggingLevel(FacebookLogLevel level);
    static bool IsOpened(State state) { return state == State::OPENED || state == State::OPENED_TOKEN_UPDATED; }
    static bool IsClosed(State state) { return state == State::CLOSED_LOGIN_FAILED || state == State::CLOSED; }
    static bool HasOpenInstance();

    /// The outcome arrives as state messages.
    bool OpenForRead();
    void Cancel();
    void Close(bool clearToken);
    State GetState();
    std::string GetAccessToken();
    /// None when the token never expires.
    std::optional<DateTime> GetExpirationDateUTC();
    std::string GetPermissions();
    FacebookLoginType GetLoginType();
    bool RequestNewReadPermissions(const std::string& permissions);
    bool RequestNewPublishPermissions(const std::string& permissions, FacebookDefaultAudience defaultAudience);
    bool CanShowNativeShareDialog();
    /// The handler is never called here: the native share dialog does not exist on Android.
    void ShowNativeShareDialog(const ValueMap& parameters, DialogCompleteHandler handler);
    void ShowDialog(const std::string& action, const ValueMap& parameters, DialogCompleteHandler handler);
    void GraphRequest(const std::string& graphPath, const ValueMap& parameters, HttpMethod httpMethod,
                      RequestCompleteHandler handler);
    /// To `DEFAULT_PHOTO_PATH` without a path.
    void UploadPhotoRequest(const Ref<Texture>& image, const std::optional<std::string>& graphPath,
                            const std::string& caption, RequestCompleteHandler handler);
    void UploadPhotoRequest(const std::string& file, const std::optional<std::string>& graphPath,
                            const std::string& caption, RequestCompleteHandler handler);
    std::string GetAndroidKeyHash();
    void Test();
    /// Blocks or frees the game's touches while the SDK's own views are up.
    void EnableInput(bool enable);

    // For a native side that delivers objects rather than text.
    void OnFacebookSessionStateChangedWithObject(const std::string& state, const std::optional<ValueMap>& error);
    void OnFacebookSessionRequestCompleteWithObject(const std::optional<ValueMap>& result,
                                                    const std::optional<ValueMap>& error, int cookie);

    // Its own log, silent in release builds.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

private:
    void WhenStarted() override;

    // The native side's messages.
    void OnFacebookSessionStateChanged(const std::string& json);
    void OnFacebookSessionDialogComplete(const std::string& json);
    void OnFacebookSessionRequestComplete(const std::string& json);

    // Each makes exactly one call on the native object, or answers what Android's plug-in fixes.
    bool _Init(const std::string& permissions, const std::string& defaultAudience);
    bool _OpenForRead();
    void _Cancel() {}
    void _Close(bool clearToken);
    std::string _GetState();
    std::string _GetAccessToken();
    std::int64_t _GetExpirationDate();
    std::string _GetPermissions();
    std::string _GetLoginType() { return "NONE"; }
    bool _RequestNewReadPermissions(const std::string& permissions);
    bool _RequestNewPublishPermissions(const std::string& permissions, const std::string& defaultAudience);
    bool _CanShowNativeShareDialog() { return false; }
    bool _ShowNativeShareDialog(const std::string& /*parameters*/, int /*ticket*/) { return false; }
    bool _ShowDialog(const std::string& action, const std::string& parameters, int ticket);
    bool _GraphRequest(const std::string& graphPath, const std::string& parameters, const std::string& httpMethod,
                       int ticket);
    bool _UploadPhotoRequestWithImageData(const Bytes& png, const std::string& graphPath, const std::string& caption,
                                          int ticket);
    bool _UploadPhotoRequestWithFile(const std::string& file, const std::optional<std::string>& graphPath,
                                     const std::string& caption, int ticket);
    std::string _GetAndroidKeyHash();
    void _Test();
    void _SetLoggingLevel(FacebookLogLevel level);

    /// Every state message must carry it.
    int _id = 0;
    NativeObject _facebookSessionJavaObject;
};

}  // namespace zemlin
