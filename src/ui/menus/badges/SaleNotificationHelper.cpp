/*
 * Fills the banner's two labels from texts passed in, composing the coloured offer first because
 * the second line has it inside.
 */
#include "ui/menus/badges/SaleNotificationHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"

namespace zemlin {

ENGINE_REGISTER(SaleNotificationHelper);

void SaleNotificationHelper::Describe(TypeBuilder<SaleNotificationHelper>& type) {
    type.Base<Component>()
        .Field("_line1", &SaleNotificationHelper::_line1)
        .Field("_line2", &SaleNotificationHelper::_line2);
}

void SaleNotificationHelper::Init(std::string_view saleHeader, std::string_view saleSubHeader,
                                  std::string_view saleText, std::string_view offerColorCode) {
    // The offer is kept in the member even if the second label is unset, so offerText() answers
    // either way.
    _offerText = Format(saleText, "[c]", offerColorCode, "[-]", "[/c]");
    if (_line1) {
        _line1->SetText(std::string(saleHeader));
    }
    if (_line2) {
        _line2->SetText(Format(saleSubHeader, _offerText));
    }
}

}  // namespace zemlin
