/*
 * Writes the footer's titles through SetFooterTitle, so a label left unbound is passed over.
 */
#include "ui/menus/footers/MeFooter.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menus/footers/FooterTitles.h"

namespace zemlin {

ENGINE_REGISTER(MeFooter);

void MeFooter::Describe(TypeBuilder<MeFooter>& type) {
    type.Base<Component>()
        .Field("_menuLabel", &MeFooter::_menuLabel)
        .Field("_charactersLabel", &MeFooter::_charactersLabel)
        .Field("_boarsLabel", &MeFooter::_boarsLabel)
        .Field("_awardsLabel", &MeFooter::_awardsLabel);
}

// Runs at each enabling, not just once, so the labels take whatever text Strings gives for their
// keys at that time.
void MeFooter::WhenEnabled() {
    SetFooterTitle(_menuLabel, "FOOTER_MENU_BUTTON_TITLE");
    SetFooterTitle(_charactersLabel, "ME_FOOTER_CHARACTERS");
    SetFooterTitle(_boarsLabel, "ME_FOOTER_BOARDS");
    SetFooterTitle(_awardsLabel, "AWARDS_TITLE");
}

}  // namespace zemlin
