/*
 * Spells out a name with the collected letters tinted, once for the text and once for its shadow.
 * The colour codes are made in WhenCreated, and Tinted writes them into both strings in front of
 * the letters, so WhenCreated has to run first. SetupSlideIn activates the object, fills whichever
 * labels exist, aligns the layout on the new text and slides in last.
 */
#include "ui/slideins/UISlideInCharacterEventHelper.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "ui/layout/Layout.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(UISlideInCharacterEventHelper);

namespace {

Color Rgb(int red, int green, int blue) {
    // The cast comes before the division, as whole numbers would give 0 for every channel below
    // 255; 204 becomes 0.8.
    return Color{static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
}

bool IsFiltered(char32_t character) {
    const std::u16string_view filtered = CharacterNameEventManager::FILTERED_CHARACTERS;
    // A character above 0xFFFF doesn't fit a char16_t: without this test 0x10020 would be cut to
    // 0x0020 and looked up as a blank.
    return character <= 0xFFFF &&
           std::find(filtered.begin(), filtered.end(), static_cast<char16_t>(character)) != filtered.end();
}

}  // namespace

void UISlideInCharacterEventHelper::Describe(TypeBuilder<UISlideInCharacterEventHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_textLabel", &UISlideInCharacterEventHelper::_textLabel)
        .Field("_shadowLabel", &UISlideInCharacterEventHelper::_shadowLabel)
        .Field("_layout", &UISlideInCharacterEventHelper::_layout);
}

void UISlideInCharacterEventHelper::WhenCreated() {
    _myColorActive = ToUIHex(Rgb(238, 204, 50));
    _myColorInactive = ToUIHex(Rgb(255, 255, 255));
    _shadowColorActive = ToUIHex(Rgb(75, 75, 75));
    _shadowColorInactive = _shadowColorActive;
}

UISlideInCharacterEventHelper::Texts UISlideInCharacterEventHelper::Tinted(const std::string& name,
                                                                           int collectedIndex) const {
    Texts texts;
    const std::u32string characters = Unicode::ToUtf32(name);
    // The test below compares positions, so each filtered character passed moves the limit by one.
    // For "AB C" with index 1 and the blank filtered, the limit starts at 2, so A and B are
    // tinted; the blank raises it to 3, and C, at position 3, stays plain.
    int threshold = collectedIndex + 1;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (IsFiltered(character)) {
            ++threshold;
        } else {
            const bool found = static_cast<int>(i) < threshold;
            texts.text += found ? _myColorActive : _myColorInactive;
            texts.shadow += found ? _shadowColorActive : _shadowColorInactive;
        }
        Unicode::Append(texts.text, character);
        Unicode::Append(texts.shadow, character);
        if (i + 1 < characters.size()) {
            texts.text += ' ';
            texts.shadow += ' ';
        }
    }
    return texts;
}

void UISlideInCharacterEventHelper::SetupSlideIn(const zemlin::SlideIn& slideIn) {
    Owner().SetActive(true);
    // An empty name leaves the labels' former text, and the banner still slides in.
    if (!slideIn.stringValue.empty()) {
        const Texts texts = Tinted(slideIn.stringValue, slideIn.value);
        if (_textLabel) {
            _textLabel->SetText(texts.text);
        }
        if (_shadowLabel) {
            _shadowLabel->SetText(texts.shadow);
        }
    }
    if (_layout) {
        _layout->Align(true);
    }
    SlideIn();
}

}  // namespace zemlin
