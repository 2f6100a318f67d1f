#pragma once

#include <string_view>

namespace zemlin {

/// The short texts that the in-run screen shows one at a time, such as what a mystery power-up gave.
class UIMessageHelper {
public:
    void ShowMessage(std::string_view /*text*/, bool /*big*/) {
        // TODO(ui): queue the text for the in-run message label
    }
};

}  // namespace zemlin
