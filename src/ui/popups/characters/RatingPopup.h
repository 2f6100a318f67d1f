#pragma once

#include "engine/reflect/Described.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace engine {
class CheckBox;
class Label;
}  // namespace engine

namespace zemlin {

class Layout;

/// "RatingPopup": asks for a rating in the store, every so many runs, until the player rates or says never.
class RatingPopup : public CharacterPopup {
public:
    static void Describe(TypeBuilder<RatingPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Show() override;

    void OkClicked();
    void CancelClicked();

private:
    void Recorded(const std::string& values) const;

    Ref<Label> bigLabel;
    Ref<Label> pleaseLabel;
    Ref<Label> rateButtonLabel;
    Ref<Label> cancelButtonLabel;
    Ref<Label> notAgainLabel;
    Ref<CheckBox> notAgainCheckBox;
    Ref<Layout> _checkMarkLayout;
};

}  // namespace zemlin
