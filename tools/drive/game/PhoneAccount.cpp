// Whether the phone is signed in to its own sign-in service, as a phone out of its box is, or not at all.

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/runtime/Errors.h"
#include "standin/device/PhoneAccounts.h"

namespace zemlin::drive {
namespace {

void ChooseAccount(const std::string& account) {
    if (account == "owner") {
        return;
    }
    if (account != "none") {
        throw FormatError(fmt::format("There is no phone account '{}': write owner or none.", account));
    }
    PhoneAccounts::SignInToGoogle(std::nullopt);
    PhoneAccounts::AnswerGooglePrompt(std::nullopt);  // With no account to choose, the player closes the prompt.
}

const Teach PHONE_ACCOUNT(SetUpOption{"--phone-account", "owner|none",
                                      "Whom the phone's own sign-in service knows: its owner (the default), whom a "
                                      "silent sign-in finds, or none, as a phone whose player has no such account",
                                      &ChooseAccount});

}  // namespace
}  // namespace zemlin::drive
