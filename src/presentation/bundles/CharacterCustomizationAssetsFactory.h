#pragma once

#include <string>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterCustomizationBundle;

/// Hands out copies of an outfit's bundle, which is named after the character and the outfit's number.
class CharacterCustomizationAssetsFactory {
public:
    /// `customizedVersion` is the outfit's index, 0 for the character's own look. The handler may be empty.
    static void GetAssetTemplate(const std::string& name, int customizedVersion, bool asynchronous,
                                 Callback<Ref<CharacterCustomizationBundle>> handler);
};

}  // namespace zemlin
