#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The OK button of a popup: labelled in the player's language, and says when it was tapped.
class OkButtonHelper : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<OkButtonHelper>& type);

    Event<> OkButtonClicked;

    void OnClick() override { OkButtonClicked.Raise(); }

private:
    void WhenEnabled() override;

    Ref<Label> _okButtonLabel;
};

}  // namespace zemlin
