#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// One item of a bundle, with how many of it the bundle holds.
class BundleContentSlot : public Component {
public:
    static void Describe(TypeBuilder<BundleContentSlot>& type);

    void UpdateAmount(std::string_view amount);

    Ref<Label> amountField;
};

}  // namespace zemlin
