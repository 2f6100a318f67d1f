/*
 * Compares the text a label displays with the text it was given, and when they differ replaces the
 * last three displayed characters with an ellipsis.
 */
#include "ui/helpers/fitting/UILabelLimiter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(UILabelLimiter);

namespace {

constexpr std::string_view ELLIPSIS = "...";
constexpr std::size_t ELLIPSIS_LENGTH = 3;  ///< Characters of the shown text that the ellipsis takes the place of.

}  // namespace

void UILabelLimiter::Describe(TypeBuilder<UILabelLimiter>& type) {
    type.Base<Component>().Field("_label", &UILabelLimiter::_label);
}

void UILabelLimiter::WhenCreated() {
    _label = Owner().Get<Label>();
    if (!_label) {
        QuexDebug::LogError("This script is not attached to a game object with an UILabel!", this);
    }
}

void UILabelLimiter::LimitLabel() {
    if (!_label) {
        return;
    }
    const std::string shown = _label->FinalText();
    // Equal texts mean that nothing was cut off, so the label stays as it is.
    if (shown == _label->Text()) {
        return;
    }
    // Counted in whole characters, since cutting UTF-8 by bytes could split one in the middle.
    std::u32string characters;
    for (std::string_view rest = shown; !rest.empty();) {
        characters += Unicode::TakeFirst(rest);
    }
    if (characters.size() <= ELLIPSIS_LENGTH) {
        return;
    }
    std::string limited;
    // Nine shown characters, "Hello wor", keep the first six and become "Hello ...". The result
    // replaces the label's text, so the full text has to be set again before it can be limited
    // anew.
    for (std::size_t index = 0; index + ELLIPSIS_LENGTH < characters.size(); ++index) {
        Unicode::Append(limited, characters[index]);
    }
    _label->SetText(limited + std::string(ELLIPSIS));
}

}  // namespace zemlin
