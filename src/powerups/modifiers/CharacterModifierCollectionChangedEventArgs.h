/*
 * Carries what happened and to which power-up, as a pair fixed at construction, from the
 * collection to the listeners of its change event.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModifier;

ENGINE_ENUM(CharacterModifierCollectionChangeType, Added = 0, Removed = 1, Paused = 2, Resumed = 3, Reset = 4,
            Stopped = 5, StoppedNoEnding = 6);

/// One change of the run's power-ups, and the power-up that it concerns.
class CharacterModifierCollectionChangedEventArgs {
public:
    CharacterModifierCollectionChangedEventArgs(CharacterModifierCollectionChangeType changeType,
                                                Ref<zemlin::CharacterModifier> modifier)
        : _characterModifierCollectionChangeType(changeType), _characterModifier(std::move(modifier)) {}

    // The getter has the same name as its type, so the type needs `zemlin::` inside this class.
    zemlin::CharacterModifierCollectionChangeType CharacterModifierCollectionChangeType() const {
        return _characterModifierCollectionChangeType;
    }
    // Can be empty: a `Removed` change is also raised for a power-up that was destroyed while it
    // ran. Test it before use.
    const Ref<zemlin::CharacterModifier>& CharacterModifier() const { return _characterModifier; }

private:
    zemlin::CharacterModifierCollectionChangeType _characterModifierCollectionChangeType;
    Ref<zemlin::CharacterModifier> _characterModifier;
};

}  // namespace zemlin
