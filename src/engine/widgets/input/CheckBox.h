#pragma once

#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"

namespace engine {

/// On or off, and flipped by a click.
class CheckBox : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<CheckBox>& type);

    Event<bool> OnChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void OnClick() override;

private:
    void WhenEnabled() override { ShowMark(0); }

    void ShowMark(float seconds);

    bool _isOn = false;
    Ref<SceneObject> _mark;  ///< A widget's or panel's object, which is faded in while this is on.
    std::vector<BoundHandler> _onChange;
};

}  // namespace engine
