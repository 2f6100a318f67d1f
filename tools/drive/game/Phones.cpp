// The phone in the player's hand: this one, or another of the same player's, which shares only the servers.

#include <filesystem>

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/Errors.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"

namespace zemlin::drive {
namespace {

constexpr char SERVERS_FOLDER[] = "standin";

/// Leaves the servers' state and the player's accounts in the data folder, and takes away everything that was this
/// phone's own: its saves, its bookkeeping and its device id.
void ChoosePhone(const std::string& phone) {
    if (phone == "this") {
        return;
    }
    if (phone != "another") {
        throw FormatError(fmt::format("There is no phone '{}': write this or another.", phone));
    }
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data())) {
        if (entry.path().filename() != SERVERS_FOLDER) {
            std::filesystem::remove_all(entry.path());
        }
    }
    std::filesystem::remove(DeviceStandIn::PathOf("device-id"));
}

/// How the player answers Google's account picker from now on: with the phone's account, or by closing it.
void AnswerGooglePrompt(const std::string& answer) {
    if (answer == "closed") {
        PhoneAccounts::AnswerGooglePrompt(std::nullopt);
    } else if (answer == "picked") {
        const std::optional<PhoneAccounts::GoogleAccount> signedIn = PhoneAccounts::SignedInGoogleAccount();
        PhoneAccounts::AnswerGooglePrompt(signedIn.value_or(PhoneAccounts::GoogleAccount{}));
    } else {
        throw ScriptFailure(fmt::format("The prompt is 'picked' or 'closed', not '{}'.", answer));
    }
}

const Teach GOOGLE_PROMPT(Deed{"google-prompt", &AnswerGooglePrompt});
const Teach PHONE(SetUpOption{"--phone", "this|another",
                              "Whose phone: this one (the default), or another of the same player's, which keeps only "
                              "the servers and the player's accounts of the data folder. Give it before --player",
                              &ChoosePhone});

}  // namespace
}  // namespace zemlin::drive
