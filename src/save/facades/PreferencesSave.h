/*
 * Exposes the player's options as static getters and setters over the cloud record, with the cloud
 * save choice in the local one. The setters store the value and do nothing more, so whoever
 * changes an option must also apply it, for example to the sound that is playing.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// The player's options. All follow the account, except opting out of cloud saving.
class PreferencesSave : DataManager {
public:
    static bool neverAskForRating() { return cloud().neverAskForRating; }
    static void SetNeverAskForRating(bool value) { cloud().neverAskForRating = value; }

    // Returns a copy, so editing the result does not change the option.
    static std::string language() { return cloud().language; }
    static void SetLanguage(std::string value) { cloud().language = std::move(value); }

    static bool soundEffectsEnabled() { return cloud().soundEffectsEnabled; }
    static void SetSoundEffectsEnabled(bool value) { cloud().soundEffectsEnabled = value; }

    static bool musicEnabled() { return cloud().musicEnabled; }
    static void SetMusicEnabled(bool value) { cloud().musicEnabled = value; }

    static bool topRunChallengersEnabled() { return cloud().topRunChallengersEnabled; }
    static void SetTopRunChallengersEnabled(bool value) { cloud().topRunChallengersEnabled = value; }

    static bool remoteNotificationsEnabled() { return cloud().remoteNotificationsEnabled; }
    static void SetRemoteNotificationsEnabled(bool value) { cloud().remoteNotificationsEnabled = value; }

    // An int where the other switches are bool, so values other than 0 and 1 can be stored.
    static int localNotificationsEnabled() { return cloud().localNotificationsEnabled; }
    static void SetLocalNotificationsEnabled(int value) { cloud().localNotificationsEnabled = value; }

    // Replacing the cloud record leaves this choice in place.
    static bool cloudSaveOptedOut() { return local().cloudSaveOptedOut; }
    static void SetCloudSaveOptedOut(bool value) { local().cloudSaveOptedOut = value; }
};

}  // namespace zemlin
