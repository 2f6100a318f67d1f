#pragma once

#include <string>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterAssetsBundle;

/// Hands out copies of a character's own bundle: its meshes, poses and breath.
class CharacterAssetFactory {
public:
    /// By the character's model name; the handler gets none when the bundle can't be had.
    static void GetAssetTemplate(const std::string& modelName, bool asynchronous,
                                 Callback<Ref<CharacterAssetsBundle>> handler);
};

}  // namespace zemlin
