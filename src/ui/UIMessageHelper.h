#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// The label over a run that shows a short text for a moment, such as what a mystery power-up gave, then shrinks
/// away and asks the controller for the next one.
class UIMessageHelper : public Component {
public:
    static void Describe(TypeBuilder<UIMessageHelper>& type);

    static constexpr int BIG_FONT_SIZE = 30;
    static constexpr int NORMAL_FONT_SIZE = 20;

    void ShowMessage(std::string_view message, bool bigText);
    /// Hidden for a while, as under a popup; it comes back unless it was switched off while it had text.
    void SetTemporaryHidden(bool hidden);
    void DisableShowLabel();

    Color shownColor = Color(1, 1, 1, 1);

private:
    void WhenCreated() override;
    Routine FadeOut();

    Ref<Label> _label;
    bool _wasPermanentlyHidden = false;
};

}  // namespace zemlin
