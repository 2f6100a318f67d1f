#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// A two-line sale banner: the sale's header, then its sub-header with the offer set in the offer's colour.
class SaleNotificationHelper : public Component {
public:
    static void Describe(TypeBuilder<SaleNotificationHelper>& type);

    /// `saleText` gets, as {0} to {3}, the markup "[c]", the colour's digits, "[-]" and "[/c]"; the sub-header gets
    /// the offer that results as {0}.
    void Init(std::string_view saleHeader, std::string_view saleSubHeader, std::string_view saleText,
              std::string_view offerColorCode);

    const std::string& offerText() const { return _offerText; }

private:
    Ref<Label> _line1;
    Ref<Label> _line2;
    std::string _offerText;
};

}  // namespace zemlin
