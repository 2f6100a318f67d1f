#pragma once

#include <string>

#include "ui/slideins/UISlideIn.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Layout;

/// A letter of the character-name event collected: the character's name, spaced out, with the letters found so far
/// in gold and the rest in white, over a shadow of the same text.
class UISlideInCharacterEventHelper : public UISlideIn {
public:
    static void Describe(TypeBuilder<UISlideInCharacterEventHelper>& type);

    void SetupSlideIn(const zemlin::SlideIn& slideIn) override;

    struct Texts {
        std::string text;
        std::string shadow;
    };
    /// The name tinted for `collectedIndex`: that many letters and one more are found. Blanks don't count as letters.
    Texts Tinted(const std::string& name, int collectedIndex) const;

private:
    void WhenCreated() override;

    Ref<Label> _textLabel;
    Ref<Label> _shadowLabel;
    Ref<Layout> _layout;
    std::string _myColorActive;
    std::string _myColorInactive;
    std::string _shadowColorActive;
    std::string _shadowColorInactive;
};

}  // namespace zemlin
