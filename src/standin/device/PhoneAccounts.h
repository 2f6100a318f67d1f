#pragma once

#include <optional>
#include <string>

namespace zemlin {

/// The accounts that the phone's own sign-in services know, for tests to script. Like a phone out of its box, it is
/// signed in to its owner's Google account, so that a silent sign-in finds them; Google's sign-in prompt is the
/// phone's account picker, where the player picks the phone's account until told otherwise, and which a phone without
/// an account can only close. The phone stays as it is left across restarts: to Google until a sign-out, which keeps
/// the account on the phone, to Game Center for good. The social network's login is the exception: see below.
class PhoneAccounts {
public:
    struct GoogleAccount {
        std::string userId = "104729";
        std::string displayName = "Robin Example";
        std::string photoUrl = "https://photos.zemlin.example/104729";
    };

    struct GameCenterPlayer {
        std::string playerID = "G:1777";
        std::string alias = "robin";
        std::string displayName = "Robin Example";
        bool underage = false;
    };

    /// Google's prompt signs in with this account from now on; none closes it from now on.
    static void AnswerGooglePrompt(std::optional<GoogleAccount> account);
    /// Whom a silent sign-in finds: the owner, `GoogleAccount{}`, until a sign-out or `SignInToGoogle`.
    static std::optional<GoogleAccount> SignedInGoogleAccount();
    /// Signs the phone in to this account outside the game; none leaves the phone without an account, as a player
    /// without one has it, so that the prompt has nothing to offer either.
    static void SignInToGoogle(std::optional<GoogleAccount> account);

    /// Game Center's login view signs this player in from now on; none cancels it again.
    static void AnswerGameCenterLogin(std::optional<GameCenterPlayer> player);
    /// Game Center signs the player in by itself when the game starts it.
    static void SignInToGameCenter(GameCenterPlayer player);

    struct SocialNetworkAccount {
        std::string id = "100001";
        std::string firstName = "Robin";
        std::string fullName = "Robin Example";
    };

    /// The social network's login dialog: unlike the other prompts, the player agrees to it, as this account, until
    /// told otherwise; none cancels it. The phone stays logged in across restarts until the game logs out.
    static void AnswerSocialNetworkLogin(std::optional<SocialNetworkAccount> account);
    /// The player declines that permission from now on, and takes it back if it was granted.
    static void WithholdSocialNetworkPermission(const std::string& permission);
};

}  // namespace zemlin
