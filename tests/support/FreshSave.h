#pragma once

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/Folders.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ScratchFolder.h"

namespace zemlin {

/// The phone, and an empty save started in whatever data folder the process has.
inline void StartSave() {
    DeviceStandIn::Install();
    SaveManager::Init();
}

/// `StartSave`, and the game's texts in the phone's language, as the menus show them.
inline void StartSaveWithTexts() {
    StartSave();
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
}

/// A phone on a data folder of its own, with an empty save started and the game's texts loaded: what the menus need
/// before the first screen comes in.
struct FreshSave {
    FreshSave() {
        Folders::SetData(data.Path());
        StartSaveWithTexts();
    }
    const ScratchFolder data;
};

}  // namespace zemlin
