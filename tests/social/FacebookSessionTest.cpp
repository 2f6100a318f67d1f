/*
 * Drives a FacebookSession from the native side's end and checks what reaches its listeners.
 * Messages are posted by name to the session's owner and carry a "cookie", the ticket number that
 * ties an answer to a session or a request; direct queries are answered by scripts set on
 * NativeBridge. A test works out a ticket by asking PluginUtil for the next one and subtracting 1,
 * so it has to do this right after the call that drew the ticket. The last test covers how
 * FacebookError is built from a map and printed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/native/NativeBridge.h"
#include "net/device/PluginUtil.h"
#include "social/SocialPhone.h"
#include "social/session/FacebookSession.h"

namespace zemlin {
namespace {

using State = FacebookSession::State;
using Json = nlohmann::json;

/// A session of its own, with the status messages it raises.
struct Bridge : SocialPhone {
    // The handler keeps a pointer to this Bridge, so the object has to stay where it was
    // constructed. It is added before Create so that no status change can slip by unheard.
    Bridge() {
        FacebookSession::statusChangedEvent.Add(Unowned([this](State state, const std::optional<FacebookError>& error) {
            states.push_back(state);
            errors.push_back(error);
        }));
        session = FacebookSession::Create("public_profile", FacebookDefaultAudience::FRIENDS);
    }

    // Posts the JSON to the session's owner and steps the scene once, so a test can check the
    // outcome straight after the call. The session must not be null.
    void Deliver(const char* message, const Json& json) {
        NativeBridge::Post(session->Owner().Name(), message, json.dump());
        scene.Step();
    }

    Ref<FacebookSession> session;
    // Each raise appends to both lists, so the entries at one index belong together and
    // errors.back() is the error that came with states.back().
    std::vector<State> states;
    std::vector<std::optional<FacebookError>> errors;
};

TEST(FacebookSession, HearsOnlyItsOwnStateMessages) {
    Bridge bridge;
    const int id = PluginUtil::GetNextTicket() - 1;  // The session took the ticket before this one.
    bridge.Deliver("OnFacebookSessionStateChanged", {{"cookie", id}, {"state", "OPENED"}});
    // This cookie belongs to no session here, so the message must not reach the listener.
    bridge.Deliver("OnFacebookSessionStateChanged", {{"cookie", id + 100}, {"state", "OPENED"}});
    bridge.Deliver("OnFacebookSessionStateChanged", {{"cookie", id}, {"state", "SIDEWAYS"}});
    bridge.Deliver("OnFacebookSessionStateChanged",
                   {{"cookie", id}, {"state", "CLOSED_LOGIN_FAILED"}, {"error", {{"category", "CANCELED"}}}});
    EXPECT_EQ(bridge.states, (std::vector<State>{State::OPENED, State::CREATED, State::CLOSED_LOGIN_FAILED}))
        << "an unknown state raises nothing";
    // An assertion, because the next line reads through the optional.
    ASSERT_TRUE(bridge.errors.back());
    EXPECT_EQ(bridge.errors.back()->category, FacebookError::Category::CANCELED);
}

TEST(FacebookSession, HandsARequestItsObjectAndADialogTicketNothing) {
    Bridge bridge;
    // The native side takes the requests and leaves the answers to the test.
    NativeBridge::SetScript(FacebookSession::JAVA_CLASS, "graphRequest",
                            Unowned([](const ValueList&) { return Value(true); }));
    std::vector<std::string> heard;
    // GraphRequest draws a ticket of its own, and an answer finds this handler through that
    // ticket.
    bridge.session->GraphRequest("me", ValueMap(), HttpMethod::GET,
                                 Unowned([&](const std::optional<ValueMap>& result, const auto&, bool fromCache) {
                                     heard.push_back(result ? "result" : "none");
                                     heard.push_back(fromCache ? "cached" : "fresh");
                                 }));
    // With a list for a result.
    const int ticket = PluginUtil::GetNextTicket() - 1;
    // A request's result has to be an object. An array still completes the request, but the
    // handler hears no result, and fromCache is false.
    bridge.Deliver("OnFacebookSessionRequestComplete", {{"cookie", ticket}, {"result", Json::array()}});
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "fresh"}));

    bool dialogHeard = false;
    bridge.session->GraphRequest("me", ValueMap(), HttpMethod::GET,
                                 Unowned([&](const auto&, const auto&, bool) { dialogHeard = true; }));
    const int requestTicket = PluginUtil::GetNextTicket() - 1;
    // The cookie is right but the message is the one for dialogs, so the request's handler must
    // not be called with it.
    bridge.Deliver("OnFacebookSessionDialogComplete", {{"cookie", requestTicket}, {"result", {{"post_id", "1"}}}});
    EXPECT_FALSE(dialogHeard) << "a request's handler is no dialog's";
    // Two more steps rule out that the handler is merely called late.
    bridge.scene.Step(2);
    EXPECT_FALSE(dialogHeard) << "and its ticket is gone";

    // An error that can't be read ends the answer, and its ticket is spent all the same.
    bool brokenHeard = false;
    bridge.session->GraphRequest("me", ValueMap(), HttpMethod::GET,
                                 Unowned([&](const auto&, const auto&, bool) { brokenHeard = true; }));
    const int brokenTicket = PluginUtil::GetNextTicket() - 1;
    // "ten" is no number, so building the FacebookError fails before the handler can be called.
    bridge.Deliver("OnFacebookSessionRequestComplete", {{"cookie", brokenTicket}, {"error", {{"errorcode", "ten"}}}});
    // A well-formed answer with the same cookie comes too late: the failed one has already used up
    // the ticket.
    bridge.Deliver("OnFacebookSessionRequestComplete", {{"cookie", brokenTicket}, {"result", Json::object()}});
    EXPECT_FALSE(brokenHeard);
}

// Create returns null as long as the current session is not closed. After Close it hands out a new
// session, which also becomes instance().
TEST(FacebookSession, ReplacesOnlyAClosedSession) {
    Bridge bridge;
    ASSERT_TRUE(bridge.session);
    EXPECT_FALSE(FacebookSession::Create("public_profile", FacebookDefaultAudience::FRIENDS))
        << "a session that is not closed stays";
    bridge.session->Close(true);
    const Ref<FacebookSession> next = FacebookSession::Create("public_profile", FacebookDefaultAudience::FRIENDS);
    ASSERT_TRUE(next);
    // bridge.session still refers to the closed session, so the two can be compared.
    EXPECT_NE(next, bridge.session);
    EXPECT_EQ(FacebookSession::instance(), next);
    // Native messages are addressed by the owner's name, as Deliver does, so the exact name of the
    // replacement matters.
    EXPECT_EQ(next->Owner().Name(), "FacebookSession01");
}

TEST(FacebookSession, ReadsWhatTheNativeSideAnswersAtOnce) {
    Bridge bridge;
    // Scripts a fixed answer for one native method. A second call for the same method replaces the
    // first answer, which the two expiration dates below rely on.
    const auto answer = [](const char* method, Value value) {
        NativeBridge::SetScript(FacebookSession::JAVA_CLASS, method,
                                Unowned([value](const ValueList&) { return value; }));
    };
    // A negative date means that there is none, while 0 is a real date, the Unix epoch. A check
    // for "zero or less" would lose the second case.
    answer("getExpirationDate", std::int64_t{-1});
    EXPECT_FALSE(bridge.session->GetExpirationDateUTC());
    answer("getExpirationDate", std::int64_t{0});
    EXPECT_EQ(bridge.session->GetExpirationDateUTC(), DateTime::UnixEpoch());
    // This test sets no script for these two queries, and they are expected to come out as NONE
    // and false.
    EXPECT_EQ(bridge.session->GetLoginType(), FacebookLoginType::NONE);
    EXPECT_FALSE(bridge.session->CanShowNativeShareDialog());

    std::vector<Value> uploaded;
    NativeBridge::SetScript(FacebookSession::JAVA_CLASS, "uploadPhotoRequestWithImageData",
                            Unowned([&](const ValueList& arguments) {
                                // The second argument is the path to post to, the one value in
                                // which the two kinds of upload differ here.
                                uploaded.push_back(arguments[1]);
                                return Value(true);
                            }));
    NativeBridge::SetScript(FacebookSession::JAVA_CLASS, "uploadPhotoRequestWithFile",
                            Unowned([&](const ValueList& arguments) {
                                uploaded.push_back(arguments[1]);
                                return Value(true);
                            }));
    // The type of the first argument picks the native method: a texture, even a null one, goes out
    // as image data, and a string goes out as a file name. Neither call names a path, so the image
    // gets DEFAULT_PHOTO_PATH and the file gets null.
    bridge.session->UploadPhotoRequest(Ref<Texture>(), std::nullopt, "caption", {});
    bridge.session->UploadPhotoRequest(std::string("shot.png"), std::nullopt, "caption", {});
    ASSERT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(uploaded[0].AsText(), FacebookSession::DEFAULT_PHOTO_PATH);
    EXPECT_TRUE(uploaded[1].IsNull()) << "a file goes where it is told, or nowhere";
}

TEST(FacebookError, ReadsEveryKeyAndWritesTenLines) {
    // With no keys at all, the three codes are -1, the category is INVALID and the message is
    // absent rather than empty.
    const FacebookError empty{ValueMap()};
    EXPECT_EQ(empty.category, FacebookError::Category::INVALID);
    EXPECT_EQ(empty.requestStatusCode, -1);
    EXPECT_EQ(empty.errorCode, -1);
    EXPECT_EQ(empty.subErrorCode, -1);
    EXPECT_FALSE(empty.errorMessage);

    const FacebookError full{ValueMap{{"category", "PERMISSION"},
                                      {"requeststatuscode", 403},
                                      {"errorcode", 10},
                                      {"suberrorcode", 2},
                                      {"errortype", "OAuthException"},
                                      {"shouldnotifyuser", true},
                                      {"useractionmessage", "Try again"}}};
    // Texts that were not in the map, such as errorMessage, print as empty quotes, so an absent
    // text can't be told from an empty one here. The flag prints with a capital letter.
    EXPECT_EQ(full.ToString(),
              "FacebookError( category=PERMISSION,\n    requestStatusCode=403,\n    errorCode=10,\n"
              "    subErrorCode=2,\n    errorType=\"OAuthException\",\n    errorMessage=\"\",\n"
              "    shouldNotifyUser=True,\n    userActionMessage=\"Try again\",\n    exceptionType=\"\",\n"
              "    exceptionMessage=\"\" )");
    EXPECT_TRUE(SocialManager::IsOAuthException(full));
    // A missing code falls back to -1, but one that is present and unreadable throws.
    EXPECT_THROW(FacebookError(ValueMap{{"errorcode", "ten"}}), FormatError);
}

}  // namespace
}  // namespace zemlin
