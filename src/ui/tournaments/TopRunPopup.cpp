/*
 * Fills the popup that explains the tournament and handles its button. Init writes all texts and
 * colours once through SetupBasic, including four medal blocks drawn from one table and the
 * country of the current tournament. OKClicked then opens the tournament screen where that is
 * needed and closes the popup.
 */
#include "ui/tournaments/TopRunPopup.h"

#include "data/colors/GlobalColors.h"
#include "data/countries/CountryManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/social/CellLook.h"

namespace zemlin {

ENGINE_REGISTER(TopRunPopup);

// Described separately so that each of the popup's four medal fields can carry its own title and
// background.
void TopRunPopup::MedalCategory::Describe(TypeBuilder<MedalCategory>& type) {
    type.Field("title", &MedalCategory::title).Field("background", &MedalCategory::background);
}

void TopRunPopup::Describe(TypeBuilder<TopRunPopup>& type) {
    type.Base<UIPopup>()
        .Field("_title", &TopRunPopup::_title)
        .Field("_line1Big", &TopRunPopup::_line1Big)
        .Field("_line1Small", &TopRunPopup::_line1Small)
        .Field("_buttonText", &TopRunPopup::_buttonText)
        .Field("_diamond", &TopRunPopup::_diamond)
        .Field("_gold", &TopRunPopup::_gold)
        .Field("_silver", &TopRunPopup::_silver)
        .Field("_bronze", &TopRunPopup::_bronze)
        .Field("_topCountryFlag", &TopRunPopup::_topCountryFlag)
        .Field("_topCountryName", &TopRunPopup::_topCountryName)
        .Field("_infoTextBackground", &TopRunPopup::_infoTextBackground)
        .Field("_textLayout", &TopRunPopup::_textLayout)
        .Handler("OKClicked", &TopRunPopup::OKClicked);
}

void TopRunPopup::Init() {
    SetupBasic();
}

// Each widget is optional: one that is not assigned is skipped and the rest are still filled.
void TopRunPopup::SetupBasic() {
    if (_title) {
        _title->SetText(Strings::Get("TOPRUN_TITLE"));
        _title->SetColor(PaletteColor(&ColorData::midnight));
    }
    SetText(_line1Big, Strings::Get("POPUP_TOPRUN_V2_LINE1"));
    SetText(_line1Small, Strings::Get("POPUP_TOPRUN_V2_LINE2"));
    // Aligned after both lines have their text, since the layout depends on their final size.
    Align(_textLayout);
    SetText(_buttonText, Strings::Get("OK"));
    if (_infoTextBackground) {
        _infoTextBackground->SetColor(GlobalColors::TOPRUN_POPUP_TEXT_BACKGROUND_PURPLE.ToColor());
    }
    // Title keys count from 1, so diamond is rank 1 here, while the medal table of the player rows
    // starts at 0. `category` is a reference, so the loop reaches the popup's own widgets.
    const struct {
        MedalCategory& category;
        Color32 colour;
        const char* title;
    } medals[] = {
        {_diamond, GlobalColors::TOPRUN_POPUP_DIAMOND_BACKGROUND, "TOPRUN_RANK_1_TITLE"},
        {_gold, GlobalColors::TOPRUN_POPUP_GOLD_BACKGROUND, "TOPRUN_RANK_2_TITLE"},
        {_silver, GlobalColors::TOPRUN_POPUP_SILVER_BACKGROUND, "TOPRUN_RANK_3_TITLE"},
        {_bronze, GlobalColors::TOPRUN_POPUP_BRONZE_BACKGROUND, "TOPRUN_RANK_4_TITLE"},
    };
    for (const auto& [category, colour, title] : medals) {
        if (category.background) {
            category.background->SetColor(colour.ToColor());
        }
        SetText(category.title, Strings::Get(title));
    }
    const Country country = CountryManager::instance().GetCurrentTournamentCountry();
    if (_topCountryFlag) {
        _topCountryFlag->SetSpriteName(country.flag);
    }
    if (_topCountryName) {
        // The name is translated first and put in upper case afterwards, because the country holds
        // only a text key.
        _topCountryName->SetText(Text::ToUpper(Strings::Get(country.displayNameID)));
        _topCountryName->SetColor(PaletteColor(&ColorData::peacock));
    }
}

void TopRunPopup::OKClicked() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) {
        return;
    }
    // Set before the screen is pushed and the popup closed, so that it already holds when the
    // close is handled.
    screens->ignoreLastPopupClosed = true;
    const std::string top = screens->GetTopScreenName().value_or("");
    // From the tournament or game over screen the popup just closes. Pushing from the tournament
    // screen would stack a second copy of it.
    if (top != UIScreens::TOPRUN_SCREEN && top != UIScreens::GAMEOVER_SCREEN) {
        screens->PushScreen(UIScreens::TOPRUN_SCREEN);
    }
    ClosePopup();
}

}  // namespace zemlin
