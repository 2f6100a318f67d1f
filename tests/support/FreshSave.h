#pragma once

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/Folders.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ScratchFolder.h"

namespace zemlin {

/// A phone on a data folder of its own, with an empty save started and the game's texts loaded: what the menus need
/// before the first screen comes in.
struct FreshSave {
    FreshSave() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
    }
    const ScratchFolder data;
};

}  // namespace zemlin
