#pragma once

#include "data/options/AgeRestriction.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {

/// A phone with its save and texts, and a grown-up who has allowed everything, so that the social network's awards
/// count too.
inline void StartGame() {
    DeviceStandIn::Install();
    SaveManager::Init();
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    AgeRestriction::RegisterUserBirthday(DateTime(1990, 1, 1));
    AgeRestriction::RegisterConsent(true);
}

}  // namespace zemlin
