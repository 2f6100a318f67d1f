#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class HoverboardBundle;

/// Makes boards from their templates, one fresh copy a request. None where the template is missing.
class HoverboardModelFactory : public SingletonComponent<HoverboardModelFactory> {
public:
    static void Describe(TypeBuilder<HoverboardModelFactory>& type);

    /// Where the board templates lie, each named after its board.
    static constexpr std::string_view BoardsPath = "Prefabs/HoverboardAssets/";

    Ref<HoverboardBundle> RequestHoverboardInstance(const std::string& boardName);
    /// The board that the player has selected.
    Ref<HoverboardBundle> RequestEquippedHoverboardInstance();
    /// One of the boards that the mystery power-up may give.
    Ref<HoverboardBundle> RequestRandomHoverboardInstance();
};

}  // namespace zemlin
