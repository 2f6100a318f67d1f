/*
 * Looks a key up in Strings and writes the text to a label.
 */
#include "ui/menus/footers/FooterTitles.h"

#include "data/texts/Strings.h"

namespace zemlin {

void SetFooterTitle(const Ref<Label>& label, std::string_view key) {
    if (label) {
        label->SetText(Strings::Get(key));
    }
}

}  // namespace zemlin
