#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "presentation/audio/So.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {

/// The device and the save that the sound options live in.
inline void StartDeviceAndSave() {
    DeviceStandIn::Install();
    SaveManager::Init();
}

/// A silent clip of that name and length.
inline Ref<SoundClip> SilentClip(std::string name, double seconds = 0.1) {
    const std::vector<std::int16_t> values(static_cast<std::size_t>(seconds * SoundClip::USUAL_RATE), 0);
    const Ref<SoundClip> clip = Asset::Create<SoundClip>(values, 1);
    clip->SetName(std::move(name));
    return clip;
}

/// The clips that the pool's voices are busy with, in pool order.
inline std::vector<std::string> BusyVoices(const So& player) {
    std::vector<std::string> names;
    for (const Shared<Sound>& sound : player.Sounds()) {
        if (!sound->IsAvailable()) {
            names.push_back(sound->name());
        }
    }
    return names;
}

}  // namespace zemlin
