#pragma once

#include <span>
#include <string_view>

namespace zemlin {

/// The key of every text, for `Strings::Get`. A key spells its own name: `StringID::CANCEL` is "CANCEL".
struct StringID {
    /// Stands for no text.
    static constexpr char NONE[] = "";

#define TEXT_KEY(key) static constexpr char key[] = #key;
#include "data/texts/TextKeys.inc"
#undef TEXT_KEY

    /// Every key but `NONE`, in order of character code.
    static std::span<const std::string_view> entries();
};

}  // namespace zemlin
