#pragma once

#include "engine/scene/Component.h"
#include "net/signin/google/IGoogleSignInBridge.h"

namespace engine {
class Value;
}

namespace zemlin {

/// What all Google sign-in bridges share: each kind of request is served one at a time, later ones wait frame by frame
/// for the slot, and the native side's answers arrive as messages that complete the pending request. An answer that
/// is empty or can't be read still completes it, with an error. Main thread only.
class GoogleSignInBridge : public Component, public IGoogleSignInBridge {
public:
    static void Describe(TypeBuilder<GoogleSignInBridge>& type);

    using ConnectResult = IGoogleConnectResult;
    using GoogleSignInResult = IGoogleSignInResult;
    using GoogleProfile = IGoogleProfile;

    // The answers' payloads. A missing field reads as empty or 0.
    struct ConnectionSuspendedPayload {
        int cause = 0;
    };
    struct ConnectionFailedPayload {
        std::string errorMessage;
        int errorCode = 0;
    };
    struct ProfilePayload {
        std::string displayName;
        std::string photoUrl;
        std::string serverAuthCode;
        std::string userId;
    };
    struct SignInResultReceivedPayload {
        std::optional<ProfilePayload> profile;
        std::string errorMessage;
        int errorCode = 0;
    };

    // What a request learns from an answer that holds none.
    static constexpr const char* EMPTY_ANSWER = "The sign-in service answered nothing";
    static constexpr const char* UNREADABLE_ANSWER = "The sign-in service's answer could not be read";
    static constexpr const char* NO_ANSWER = "The sign-in service did not answer in time";

    /// Seconds of real time that a request waits for an answer, unless it shows the player a prompt, which takes as
    /// long as the player does. The start of the game waits for the silent sign-in, and a request that is never
    /// answered would hold its slot for good. Below a few seconds a slow phone would be signed out.
    static constexpr float ANSWER_TIMEOUT = 10.0f;

    bool IsConnected() override { return PluginIsConnected(); }
    // These run on the bridge, and stop when its object is destroyed.
    RoutineHandle Connect(Shared<GoogleConnectRequest> request) override;
    RoutineHandle SignIn(Shared<GoogleSignInRequest> request, bool silent) override;
    RoutineHandle SignOut(Shared<GoogleSignOutRequest> request) override;
    /// Destroys the bridge's object.
    virtual void Dispose();

    /// None for no payload.
    static std::optional<GoogleSignInResult> ToGoogleSignInResult(
        const std::optional<SignInResultReceivedPayload>& from);
    /// None for no profile, or one with nothing in it.
    static GoogleProfileOrNone ToGoogleProfile(const std::optional<ProfilePayload>& from);

protected:
    virtual bool PluginIsConnected() = 0;
    /// The answer comes as a message.
    virtual void PluginConnect() = 0;
    /// False if the native side refused the request, which then gets no answer.
    virtual bool PluginSignIn(bool silent) = 0;
    virtual bool PluginSignOut() = 0;

private:
    /// Serves the request once no other of its kind is pending. `start` makes the native call and is false where
    /// there was nothing to ask or the native side refused; the request then ends cancelled, without a result. After
    /// `timeout` seconds of real time without an answer (0: never) it ends with the error `TIMEOUT`, or cancelled
    /// where its kind has no result; an answer after that is dropped, or taken by the next request of its kind.
    template <class Result>
    Routine Serve(Shared<GoogleSignInBridgeRequest<Result>> request,
                  Shared<GoogleSignInBridgeRequest<Result>> GoogleSignInBridge::* pending, Delegate<bool()> start,
                  float timeout);
    /// Not while the connection is suspended, nor once it stands.
    bool StartConnecting();

    void OnGoogleConnected();
    void OnGoogleConnectionSuspended(const std::string& payload);
    void OnGoogleConnectionFailed(const std::string& payload);
    void OnGoogleSignInResultReceived(const std::string& payload);
    void OnGoogleSignedOut();

    bool _connectionIsSuspended = false;
    Shared<GoogleConnectRequest> _pendingConnectRequest;
    Shared<GoogleSignInRequest> _pendingSignInRequest;
    Shared<GoogleSignOutRequest> _pendingSignOutRequest;
};

}  // namespace zemlin
