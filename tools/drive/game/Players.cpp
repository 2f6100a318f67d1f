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

/// Has answered the age question as a grown-up and given consent.
void AnswerTheQuestions() {
    const DateTime now = WallClock::Local();
    UserSave::SetAgeRestrictionInputVersion(AgeRestriction::AGE_RESTRICTION_VERSION_DEFAULT);
    UserSave::SetAgeRestrictionInputMonth(now.Month());
    UserSave::SetAgeRestrictionInputYear(now.Year() - REGULAR_AGE);
    AdsSave::SetBehavioralAdsAllowed(true);
}

void ChoosePlayer(const std::string& kind) {
    if (kind != "new" && kind != "answered" && kind != "regular") {
        throw FormatError(fmt::format("There is no player '{}': write new, answered or regular.", kind));
    }
    if (Files::Exists(SaveManager::LOCAL_FILE_PATH())) {
        throw FormatError("A player needs a fresh data folder, and this one has a save.");
    }
    if (kind == "new") {
        return;
    }
    SaveManager::Init();
    AnswerTheQuestions();
    if (kind == "regular") {
        // Has finished the tutorial, and played six runs to their end.
        OnboardingSave::SetIsTutorialCompleted(true);
        PlayerSave::SetCompletedRunCount(REGULAR_RUNS);
    }
    SaveManager::Save();
}

const Teach PLAYER(SetUpOption{"--player", "new|answered|regular",
                               "Who plays: new (the default); answered, new but past the age question and the ads "
                               "consent; or regular, past those, the tutorial and six runs",
                               &ChoosePlayer});

}  // namespace
}  // namespace zemlin::drive
