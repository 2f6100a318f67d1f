#pragma once

// The small on/off buttons of the debug popup. Each shows its state on its label when it is enabled and flips it on
// `Click`.

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// The runner's invincibility, where the build lets the debug settings hold it.
class CharacterInvincibleButton : public Component {
public:
    static void Describe(TypeBuilder<CharacterInvincibleButton>& type);

    void Click();

private:
    void WhenEnabled() override;
    void ShowLabel();

    Ref<Label> _titleLabel;
    bool _enabled = false;
};

/// Whether the runner's layer passes through the obstacles' layer.
class CharacterIgnoreObstaclesButton : public Component {
public:
    static void Describe(TypeBuilder<CharacterIgnoreObstaclesButton>& type);

    void Click();

private:
    void WhenEnabled() override;
    void ShowLabel();

    Ref<Label> _titleLabel;
    int _characterLayer = -1;
    int _hitLayer = -1;
};

/// The frame-rate counter, made under the popup layer the first time it is switched on.
class FPSCounterButton : public Component {
public:
    static void Describe(TypeBuilder<FPSCounterButton>& type);

    void Click();

private:
    void WhenEnabled() override;
    void ShowLabel();

    Ref<Label> _titleLabel;
    bool _showCounter = false;
};

/// The free-memory label, made under the popup layer the first time it is switched on.
class FreeMemoryButton : public Component {
public:
    static void Describe(TypeBuilder<FreeMemoryButton>& type);

    void Click();

private:
    void WhenEnabled() override;
    void ShowLabel();

    Ref<Label> _titleLabel;
    bool _showingCounter = false;
};

}  // namespace zemlin
