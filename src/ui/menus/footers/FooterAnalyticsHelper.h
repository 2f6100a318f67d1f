#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Reports taps on a footer button under the name that its template gives it.
class FooterAnalyticsHelper : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FooterAnalyticsHelper>& type);

    /// The names that the reports may carry.
    static constexpr std::array<std::string_view, 9> _buttonNames = {
        "Boosts", "Earn coins", "Store", "Top run", "High scores", "Collect", "Characters", "Boards", "Awards"};

    void OnClick() override;

private:
    std::string _buttonName;
};

}  // namespace zemlin
