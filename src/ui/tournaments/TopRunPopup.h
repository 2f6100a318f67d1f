#pragma once

#include "engine/reflect/Described.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;

/// "TopRunPopup": how the weekly tournament works, with its four medals and the country the player runs for. Its
/// button leads on to the tournament screen.
class TopRunPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<TopRunPopup>& type);

    /// Of the popup's text, for deciding whom to show it again.
    static constexpr int NEWEST_TOPRUN_POPUP_VERSION_NUMBER = 2;

    struct MedalCategory {
        static void Describe(TypeBuilder<MedalCategory>& type);

        Ref<Label> title;
        Ref<Sprite> background;
    };

    float screenOffset() const override { return -13; }
    void Init() override;
    void OKClicked();

private:
    void SetupBasic();

    Ref<Label> _title;
    Ref<Label> _line1Big;
    Ref<Label> _line1Small;
    Ref<Label> _buttonText;
    MedalCategory _diamond;
    MedalCategory _gold;
    MedalCategory _silver;
    MedalCategory _bronze;
    Ref<Sprite> _topCountryFlag;
    Ref<Label> _topCountryName;
    Ref<Sprite> _infoTextBackground;
    Ref<Layout> _textLayout;
};

}  // namespace zemlin
