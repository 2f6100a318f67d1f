/*
 * Keeps the game's single Facebook session and passes its calls to a Java object, whose answers
 * return as JSON messages. A call that expects an answer checks its handler in for a ticket and
 * sends the ticket along. If the native side refuses, the handler is taken out again at once;
 * otherwise the answer's "cookie" brings the ticket back and `TakeAnswer` finds the handler by it.
 * State changes use no stored handler and go out through `statusChangedEvent`. `Create` has to
 * come before anything is called on `instance()`.
 */
#include "social/session/FacebookSession.h"

#include "data/globals/Globals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoJson.h"
#include "ui/Navigation.h"

namespace zemlin {

namespace {

using Self = FacebookSession;
using State = FacebookSession::State;

// What the static methods share. It is separate from the session, so a log level set before
// `Create` is still there when `_Init` reads it.
struct SessionSlot {
    Ref<FacebookSession> instance;
    std::string appId;
    FacebookLogLevel loggingLevel = FacebookLogLevel::WARN;
};

constinit FirstUse<SessionSlot> slot;

// Anything but a map counts as none, so a handler sees the same empty result for a missing key and
// for a value of another type.
std::optional<ValueMap> MapOrNone(const Value* value) {
    return value && value->IsMap() ? std::optional(value->AsMap()) : std::nullopt;
}

// Throws `FormatError` when the map holds a malformed code or flag, so the JSON handlers call it
// inside a `try`.
std::optional<FacebookError> ErrorOrNone(const Value* value) {
    return value && value->IsMap() ? std::optional(FacebookError(value->AsMap())) : std::nullopt;
}

/// The message's object and its ticket. Throws `FormatError` for a message that is no object or a ticket that is no
/// integer.
std::pair<ValueMap, int> ReadMessage(const Value& message) {
    if (!message.IsMap()) {
        throw FormatError("the message is no object");
    }
    const Value* cookie = message.AsMap().Find("cookie");
    if (!cookie || !cookie->IsInteger()) {
        throw FormatError("\"cookie\" is missing or no integer");
    }
    return {message.AsMap(), cookie->AsInt()};
}

bool Debugging() {
    return Globals::DEBUG;
}

// What `TakeAnswer` hands on. The whole message is kept because dialogs and requests each read
// their own fields from it afterwards.
template <class Handler>
struct Answer {
    Handler handler;
    ValueMap message;
    std::optional<FacebookError> error;
};

/// The handler of the message's ticket, taken from the store whether or not it is called, with the message and its
/// error. None for text that can't be read, which is logged after `invalid`, and for a ticket without such a handler.
template <class Handler>
std::optional<Answer<Handler>> TakeAnswer(const std::string& json, std::string_view invalid) {
    std::pair<ValueMap, int> message;
    try {
        message = ReadMessage(TarvoJson::Deserialize(json));
    } catch (const std::exception& failure) {
        // No ticket could be read, so there is no handler to look up.
        FacebookSession::LogError(std::string(invalid) + failure.what());
        return std::nullopt;
    }
    // Taken out before the error is decoded, so the ticket is used up even if decoding throws.
    Handler handler = PluginUtil::CheckOutHandler<Handler>(message.second);
    if (!handler) {
        return std::nullopt;
    }
    try {
        // Decoded before the message is moved into the answer, because `Find` points into that
        // message.
        std::optional<FacebookError> error = ErrorOrNone(message.first.Find("error"));
        return Answer<Handler>{std::move(handler), std::move(message.first), std::move(error)};
    } catch (const FormatError& failure) {
        FacebookSession::LogError(std::string(invalid) + failure.what());
        return std::nullopt;
    }
}

}  // namespace

ENGINE_REGISTER(FacebookSession);

// Registers by name the three handlers that take JSON text. The two `WithObject` variants take
// decoded values and aren't registered here.
void FacebookSession::Describe(TypeBuilder<FacebookSession>& type) {
    type.Base<Component>()
        .Namespace("Tarvo.Plugins.Facebook")
        .Handler("OnFacebookSessionStateChanged", &Self::OnFacebookSessionStateChanged)
        .Handler("OnFacebookSessionDialogComplete", &Self::OnFacebookSessionDialogComplete)
        .Handler("OnFacebookSessionRequestComplete", &Self::OnFacebookSessionRequestComplete);
}

// None until a session has been created, so ask `HasOpenInstance` before using it.
Ref<FacebookSession> FacebookSession::instance() {
    return slot->instance;
}

bool FacebookSession::isSupported() {
    return PlatformManager::Get() == PlatformKind::Android;
}

bool FacebookSession::dialogsSupported() {
    return isSupported();
}

const std::string& FacebookSession::appId() {
    return slot->appId;
}

void FacebookSession::SetAppId(std::string value) {
    slot->appId = std::move(value);
}

// This and the two methods below write nothing unless the debug flag is set, so callers needn't
// test it themselves.
void FacebookSession::Log(std::string_view message) {
    if (Debugging()) {
        QuexDebug::Log(message);
    }
}

void FacebookSession::LogWarning(std::string_view message) {
    if (Debugging()) {
        QuexDebug::LogWarning(message);
    }
}

void FacebookSession::LogError(std::string_view message) {
    if (Debugging()) {
        QuexDebug::LogError(message);
    }
}

// Replaces a session only once it is closed. While another is still in use the call is refused and
// returns none, leaving that one untouched.
Ref<FacebookSession> FacebookSession::Create(const std::optional<std::string>& permissions,
                                             FacebookDefaultAudience defaultAudience) {
    if (const Ref<FacebookSession> old = slot->instance; old && IsClosed(old->GetState())) {
        // The old session's handlers go before its object is destroyed, so that a late answer
        // finds nothing to call.
        PluginUtil::RemoveHandlers(old.Get());
        Destroy(old->Owner());
        slot->instance = nullptr;
    }
    // A closed session has been cleared from the slot above, so one still found here is in use.
    if (slot->instance) {
        LogError("FacebookSession.Create: We already have a FacebookSession which is not closed. Call ignored.");
        return nullptr;
    }
    const Ref<FacebookSession> session = PluginUtil::CreateBridgeObject<FacebookSession>();
    // Drawn before `_Init`, which sends the id to the Java side.
    session->_id = PluginUtil::GetNextTicket();
    if (!session->_Init(permissions.value_or(""), EnumName(defaultAudience))) {
        LogError("FacebookSession.Create: Failed!");
        Destroy(session->Owner());
    }
    slot->instance = session;
    return session;
}

void FacebookSession::SetLoggingLevel(FacebookLogLevel level) {
    // Remembered even without a session, for the next `_Init` to apply. A running session is told
    // at once, but only if it has its Java object, because `_SetLoggingLevel` doesn't check for
    // one.
    slot->loggingLevel = level;
    if (const Ref<FacebookSession> session = slot->instance; session && session->_facebookSessionJavaObject) {
        session->_SetLoggingLevel(level);
    }
}

bool FacebookSession::HasOpenInstance() {
    const Ref<FacebookSession> session = slot->instance;
    return session && IsOpened(session->GetState());
}

void FacebookSession::WhenStarted() {
    // A session object other than the one in the slot removes itself, which keeps the session
    // single.
    if (slot->instance.Get() != this) {
        LogError(
            "FacebookSession object in scene that is not the same as the _instance. Probably leaked from editor. ");
        Destroy(Owner());
    }
}

// The public layer.

bool FacebookSession::OpenForRead() {
    const bool opened = _OpenForRead();
    if (!opened) {
        LogError("FacebookSession.OpenForRead: Error");
    }
    return opened;
}

void FacebookSession::Cancel() {
    _Cancel();
}

void FacebookSession::Close(bool clearToken) {
    _Close(clearToken);
}

FacebookSession::State FacebookSession::GetState() {
    // A name that is no known state reads as `CREATED`, whereas a missing Java object reads as
    // `CLOSED` through `_GetState`.
    return TryParseEnum<State>(_GetState()).value_or(State::CREATED);
}

std::string FacebookSession::GetAccessToken() {
    return _GetAccessToken();
}

std::optional<DateTime> FacebookSession::GetExpirationDateUTC() {
    const std::int64_t seconds = _GetExpirationDate();
    // -1 stands for no date. Other values count seconds from the Unix epoch: 86400 gives 2 January
    // 1970, 00:00 UTC.
    if (seconds == -1) {
        return std::nullopt;
    }
    return DateTime::UnixEpoch() + Duration::Seconds(static_cast<double>(seconds));
}

std::string FacebookSession::GetPermissions() {
    return _GetPermissions();
}

FacebookLoginType FacebookSession::GetLoginType() {
    // A login type the enum doesn't know reads as `NONE`.
    return TryParseEnum<FacebookLoginType>(_GetLoginType()).value_or(FacebookLoginType::NONE);
}

bool FacebookSession::RequestNewReadPermissions(const std::string& permissions) {
    const bool sent = _RequestNewReadPermissions(permissions);
    if (!sent) {
        LogError("FacebookSession.RequestNewReadPermissions: Error");
    }
    return sent;
}

bool FacebookSession::RequestNewPublishPermissions(const std::string& permissions,
                                                   FacebookDefaultAudience defaultAudience) {
    // The audience travels as the enumerator's name, so renaming an enumerator changes what the
    // Java side receives.
    const bool sent = _RequestNewPublishPermissions(permissions, EnumName(defaultAudience));
    if (!sent) {
        LogError("FacebookSession.RequestNewPublishPermissions: Error");
    }
    return sent;
}

bool FacebookSession::CanShowNativeShareDialog() {
    return _CanShowNativeShareDialog();
}

void FacebookSession::ShowNativeShareDialog(const ValueMap& parameters, DialogCompleteHandler handler) {
    // Checked in before the call, since the ticket has to travel with it.
    const int ticket = PluginUtil::CheckInHandler(handler, this);
    if (!_ShowNativeShareDialog(TarvoJson::Serialize(Value(parameters), true), ticket)) {
        // A refused call will get no answer, so its handler would stay in the store. It is taken
        // out and dropped without being called.
        PluginUtil::CheckOutHandler<DialogCompleteHandler>(ticket);
        LogError("FacebookSession.ShowNativeShareDialog: Error");
    }
}

// `action` names the dialog, such as "feed" for the posts. The answer arrives later in
// `OnFacebookSessionDialogComplete`, so the handler must not count on running before this returns.
void FacebookSession::ShowDialog(const std::string& action, const ValueMap& parameters, DialogCompleteHandler handler) {
    const int ticket = PluginUtil::CheckInHandler(handler, this);
    if (!_ShowDialog(action, TarvoJson::Serialize(Value(parameters), true), ticket)) {
        // The type must match the one checked in, here the dialog handler and for requests the
        // request handler.
        PluginUtil::CheckOutHandler<DialogCompleteHandler>(ticket);
        LogError("FacebookSession.ShowDialog: Error");
    }
}

void FacebookSession::GraphRequest(const std::string& graphPath, const ValueMap& parameters, HttpMethod httpMethod,
                                   RequestCompleteHandler handler) {
    const int ticket = PluginUtil::CheckInHandler(handler, this);
    // The HTTP method goes across as its enumerator's name, and the parameters as JSON text.
    if (!_GraphRequest(graphPath, TarvoJson::Serialize(Value(parameters), false), EnumName(httpMethod), ticket)) {
        PluginUtil::CheckOutHandler<RequestCompleteHandler>(ticket);
        LogError("FacebookSession.GraphRequest: Error");
    }
}

void FacebookSession::UploadPhotoRequest(const Ref<Texture>& image, const std::optional<std::string>& graphPath,
                                         const std::string& caption, RequestCompleteHandler handler) {
    const int ticket = PluginUtil::CheckInHandler(handler, this);
    // Without an image the upload is still attempted, with no bytes, and the native side decides
    // what to answer.
    const Bytes png = image ? image->Pixels().EncodePng() : Bytes();
    // A missing path is replaced with the default here, before it reaches the native side.
    if (!_UploadPhotoRequestWithImageData(png, graphPath.value_or(DEFAULT_PHOTO_PATH), caption, ticket)) {
        PluginUtil::CheckOutHandler<RequestCompleteHandler>(ticket);
        LogError("FacebookSession.UploadPhotoRequest: Error");
    }
}

void FacebookSession::UploadPhotoRequest(const std::string& file, const std::optional<std::string>& graphPath,
                                         const std::string& caption, RequestCompleteHandler handler) {
    const int ticket = PluginUtil::CheckInHandler(handler, this);
    // Unlike the image variant, this passes a missing path on as missing and fills in no default.
    if (!_UploadPhotoRequestWithFile(file, graphPath, caption, ticket)) {
        PluginUtil::CheckOutHandler<RequestCompleteHandler>(ticket);
        LogError("FacebookSession.UploadPhotoRequest: Error");
    }
}

std::string FacebookSession::GetAndroidKeyHash() {
    return _GetAndroidKeyHash();
}

void FacebookSession::Test() {
    _Test();
}

// Blocks input by means of the ads overlay: enabling hides it and disabling shows it. Without
// navigation there is no overlay to change.
void FacebookSession::EnableInput(bool enable) {
    if (!Navigation::IsInstanced()) {
        return;
    }
    if (enable) {
        Navigation::HideAdsOverlay();
    } else {
        Navigation::ShowAdsOverlay();
    }
}

// The messages.

void FacebookSession::OnFacebookSessionStateChanged(const std::string& json) {
    // Without listeners the message isn't parsed at all, so a malformed one isn't logged either.
    if (!statusChangedEvent.HasHandlers()) {
        return;
    }
    State state = State::CREATED;
    std::optional<FacebookError> error;
    try {
        const Value message = TarvoJson::Deserialize(json);
        if (message.IsMap()) {
            const auto [fields, cookie] = ReadMessage(message);
            if (cookie == _id) {
                const Value* name = fields.Find("state");
                const auto parsed = name && name->IsText() ? TryParseEnum<State>(name->AsText()) : std::nullopt;
                // A message for this session must name a known state. Throwing leads to the
                // `catch` below, which logs it and raises no event.
                if (!parsed) {
                    throw FormatError("\"state\" is no state");
                }
                state = *parsed;
                error = ErrorOrNone(fields.Find("error"));
            }
        }
    } catch (const std::exception& failure) {
        LogError(std::string("FacebookSession.OnFacebookSessionStateChanged: Invalid json: ") + failure.what());
        return;
    }
    // Raised outside the `try`, so that an exception from a listener isn't logged as invalid JSON.
    statusChangedEvent.Raise(state, error);
}

// The same event from values that are already decoded. It is more lenient than the JSON handler:
// an unknown state becomes `CREATED`. A malformed error map still throws `FormatError`, which goes
// on to the caller.
void FacebookSession::OnFacebookSessionStateChangedWithObject(const std::string& state,
                                                              const std::optional<ValueMap>& error) {
    if (!statusChangedEvent.HasHandlers()) {
        return;
    }
    const std::optional<FacebookError> decoded = error ? std::optional(FacebookError(*error)) : std::nullopt;
    statusChangedEvent.Raise(TryParseEnum<State>(state).value_or(State::CREATED), decoded);
}

void FacebookSession::OnFacebookSessionDialogComplete(const std::string& json) {
    if (const auto answer = TakeAnswer<DialogCompleteHandler>(
            json, "FacebookSession.OnFacebookSessionDialogComplete: Invalid json: ")) {
        // Result and error are passed on separately and both may be empty, so handlers have to
        // check each one.
        answer->handler(MapOrNone(answer->message.Find("result")), answer->error);
    }
}

void FacebookSession::OnFacebookSessionRequestComplete(const std::string& json) {
    // Serves graph requests and both kinds of photo upload, since all of them check in a
    // `RequestCompleteHandler`.
    if (const auto answer = TakeAnswer<RequestCompleteHandler>(
            json, "FacebookSession.OnFacebookSessionGraphRequestComplete: Invalid json: ")) {
        const Value* fromCache = answer->message.Find("isfromcache");
        answer->handler(MapOrNone(answer->message.Find("result")), answer->error,
                        fromCache && fromCache->IsBool() && fromCache->AsBool());
    }
}

void FacebookSession::OnFacebookSessionRequestCompleteWithObject(const std::optional<ValueMap>& result,
                                                                 const std::optional<ValueMap>& error, int cookie) {
    // Checking out removes the handler, so a second answer with the same cookie finds none and is
    // ignored.
    if (const auto handler = PluginUtil::CheckOutHandler<RequestCompleteHandler>(cookie)) {
        handler(result, error ? std::optional(FacebookError(*error)) : std::nullopt, false);
    }
}

// The native calls.

bool FacebookSession::_Init(const std::string& permissions, const std::string& defaultAudience) {
    // Cleared first: if making the Java object throws, the member stays empty and the guarded
    // calls below fall back to their defaults.
    _facebookSessionJavaObject = NativeObject();
    try {
        _facebookSessionJavaObject = NativeObject(JAVA_CLASS);
        // Set before "init", so that the chosen level already applies while the session is being
        // set up.
        _SetLoggingLevel(slot->loggingLevel);
        // The id sent here is the one that `OnFacebookSessionStateChanged` compares with a
        // message's cookie.
        return _facebookSessionJavaObject.Call("init", {permissions, defaultAudience, Owner().Name(), _id}).AsBool();
    } catch (const NativeError& error) {
        LogError(error.what());
        return false;
    }
}

bool FacebookSession::_OpenForRead() {
    // Without a Java object the `&&` stops at false, which the public method logs as a failed
    // call. The other calls that return a boolean do the same.
    return _facebookSessionJavaObject && _facebookSessionJavaObject.Call("openForRead").AsBool();
}

void FacebookSession::_Close(bool clearToken) {
    if (_facebookSessionJavaObject) {
        _facebookSessionJavaObject.Call("close", {clearToken});
    }
}

std::string FacebookSession::_GetState() {
    if (!_facebookSessionJavaObject) {
        // Counts as closed, so `Create` may replace a session whose Java object could not be made.
        return EnumName(State::CLOSED);
    }
    const Value state = _facebookSessionJavaObject.Call("getState");
    return state.IsText() ? state.AsText() : "";
}

std::string FacebookSession::_GetAccessToken() {
    // No Java object and an answer that is no text both end as an empty string, so callers can't
    // tell the two apart.
    const Value token = _facebookSessionJavaObject ? _facebookSessionJavaObject.Call("getAccessToken") : Value();
    return token.IsText() ? token.AsText() : "";
}

std::int64_t FacebookSession::_GetExpirationDate() {
    const Value date = _facebookSessionJavaObject ? _facebookSessionJavaObject.Call("getExpirationDate") : Value();
    // The same -1 that `GetExpirationDateUTC` turns into no date.
    return date.IsInteger() ? date.AsInt64() : -1;
}

std::string FacebookSession::_GetPermissions() {
    const Value permissions = _facebookSessionJavaObject ? _facebookSessionJavaObject.Call("getPermissions") : Value();
    return permissions.IsText() ? permissions.AsText() : "";
}

bool FacebookSession::_RequestNewReadPermissions(const std::string& permissions) {
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("requestNewReadPermissions", {permissions}).AsBool();
}

bool FacebookSession::_RequestNewPublishPermissions(const std::string& permissions,
                                                    const std::string& defaultAudience) {
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("requestNewPublishPermissions", {permissions, defaultAudience}).AsBool();
}

// True means only that the Java side accepted the call. What the player did with the dialog comes
// later, under `ticket`.
bool FacebookSession::_ShowDialog(const std::string& action, const std::string& parameters, int ticket) {
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("showDialog", {action, parameters, ticket}).AsBool();
}

bool FacebookSession::_GraphRequest(const std::string& graphPath, const std::string& parameters,
                                    const std::string& httpMethod, int ticket) {
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("graphRequest", {graphPath, parameters, httpMethod, ticket}).AsBool();
}

bool FacebookSession::_UploadPhotoRequestWithImageData(const Bytes& png, const std::string& graphPath,
                                                       const std::string& caption, int ticket) {
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("uploadPhotoRequestWithImageData", {png, graphPath, caption, ticket})
               .AsBool();
}

bool FacebookSession::_UploadPhotoRequestWithFile(const std::string& file, const std::optional<std::string>& graphPath,
                                                  const std::string& caption, int ticket) {
    // An empty `Value` stands for no path, which keeps it distinct from a path that is an empty
    // text.
    const Value path = graphPath ? Value(*graphPath) : Value();
    return _facebookSessionJavaObject &&
           _facebookSessionJavaObject.Call("uploadPhotoRequestWithFile", {file, path, caption, ticket}).AsBool();
}

std::string FacebookSession::_GetAndroidKeyHash() {
    const Value hash = _facebookSessionJavaObject ? _facebookSessionJavaObject.Call("getKeyHash") : Value();
    return hash.IsText() ? hash.AsText() : "";
}

void FacebookSession::_Test() {
    if (_facebookSessionJavaObject) {
        _facebookSessionJavaObject.Call("test");
    }
}

// Sends the level as a number, not a name, and doesn't check the Java object. Callers must know it
// exists: `SetLoggingLevel` tests it, and `_Init` has just made it.
void FacebookSession::_SetLoggingLevel(FacebookLogLevel level) {
    _facebookSessionJavaObject.Call("setLoggingLevel", {static_cast<int>(level)});
}

}  // namespace zemlin
