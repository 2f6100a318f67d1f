#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Which picker chooses pickups for the spawn points. There is no 64.
ENGINE_FLAGS(PickerType, Default = 1, LetterHuntDaily = 2, TokenHunt = 4, SuperMysteryBox = 8, MysteryPowerUp = 16,
             LetterHuntCharacter = 32, XTest = 128);

/// Whether a picker runs; one set programmatically is started by whatever needs it.
ENGINE_ENUM(PickerEnabledState, Enabled = 0, NotEnabled = 1, SetProgrammatically = 2);

}  // namespace zemlin
