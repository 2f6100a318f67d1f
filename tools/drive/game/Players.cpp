// Who holds the phone: a player who has never opened the game, or one who has come back to it for a while.

#include <fmt/core.h>

#include "data/options/AgeRestriction.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Files.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/AdsSave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"

namespace zemlin::drive {
namespace {

constexpr int REGULAR_AGE = 30;  ///< Years: well past every age gate.
constexpr int REGULAR_RUNS = 6;  ///< Enough for the revive offer and the popups that wait for a first run.

/// Has answered the age question and given consent, finished the tutorial, and played six runs to their end.
void MakeRegular() {
    SaveManager::Init();
    const DateTime now = WallClock::Local();
    UserSave::SetAgeRestrictionInputVersion(AgeRestriction::AGE_RESTRICTION_VERSION_DEFAULT);
    UserSave::SetAgeRestrictionInputMonth(now.Month());
    UserSave::SetAgeRestrictionInputYear(now.Year() - REGULAR_AGE);
    AdsSave::SetBehavioralAdsAllowed(true);
    OnboardingSave::SetIsTutorialCompleted(true);
    PlayerSave::SetCompletedRunCount(REGULAR_RUNS);
    SaveManager::Save();
}

void ChoosePlayer(const std::string& kind) {
    if (kind != "new" && kind != "regular") {
        throw FormatError(fmt::format("There is no player '{}': write new or regular.", kind));
    }
    if (Files::Exists(SaveManager::LOCAL_FILE_PATH())) {
        throw FormatError("A player needs a fresh data folder, and this one has a save.");
    }
    if (kind == "regular") {
        MakeRegular();
    }
}

const Teach PLAYER(SetUpOption{"--player", "new|regular",
                               "Who plays: new (the default), or regular, who is past the age question, the tutorial "
                               "and six runs",
                               &ChoosePlayer});

}  // namespace
}  // namespace zemlin::drive
