#pragma once

#include "net/signin/google/GoogleSignInBridge.h"

namespace zemlin {

/// Makes up Google's answers, after a short delay, for a game that runs in the editor. A silent sign-in works only
/// after a prompted one, until a sign-out.
class SimulatedGoogleSignInBridge final : public GoogleSignInBridge {
public:
    static void Describe(TypeBuilder<SimulatedGoogleSignInBridge>& type);

    /// Where the photo of a made-up player would be. Its user id fills the gap.
    static constexpr const char* PHOTO_URL_FORMAT = "http://photos.zemlin.example/{0}/picture";
    static constexpr float CONNECT_LATENCY = 0.1f;  ///< Seconds of real time.

    // Google's answers take this form.
    struct Profile {
        std::string displayName;
        std::string userId;
        std::string photoUrl;
        std::string idToken;
    };
    struct SignInResult {
        std::optional<Profile> profile;
        int errorCode = 0;
        std::string errorMessage;
    };

    static bool IsSupported() { return true; }
    static Ref<SimulatedGoogleSignInBridge> Create();

    std::string MakeIdToken() const;

    std::string userId = "10101010";
    std::string displayName = "Jo Example";
    int signInError = 0;  ///< Every sign-in fails with this code unless it is 0.
    std::string signInErrorMessage;
    float latency = 0.1f;  ///< Seconds of real time before an answer.

protected:
    bool PluginIsConnected() override { return _connected; }
    void PluginConnect() override;
    bool PluginSignIn(bool silent) override;
    bool PluginSignOut() override;

private:
    Routine WaitAndDo(float seconds, Callback<> action);

    std::string PhotoUrl() const;
    void Answer(const char* handler, std::string payload);

    bool _connected = false;  // The simulation never keeps a connection.
    bool _signedIn = false;
};

}  // namespace zemlin
