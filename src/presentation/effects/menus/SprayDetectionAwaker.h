#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class RunnerAnimPlayer;

/// Lets the menu character's spray-paint idle be heard only on the front screen.
class SprayDetectionAwaker : public Component {
public:
    static void Describe(TypeBuilder<SprayDetectionAwaker>& type);

    void CheckScreen(const std::string& screenName);

private:
    void WhenStarted() override;

    Ref<RunnerAnimPlayer> _runnerAnimPlayer;
};

/// Remembers which element of a list it is on.
class OverlayIndex : public Component {
public:
    static void Describe(TypeBuilder<OverlayIndex>& type);

    int index() const { return _index; }
    void Setindex(int value) { _index = value; }

private:
    int _index = 0;
};

/// Where a model on a template stands: on the character screen or on the game-over screen.
class ModelTrigger : public Component {
public:
    static void Describe(TypeBuilder<ModelTrigger>& type);

    ENGINE_NESTED_ENUM(ModelPosition, CharacterScreen = 0, LoseScreen = 1);

    ModelPosition modelPosition = ModelPosition::CharacterScreen;
};

}  // namespace zemlin
