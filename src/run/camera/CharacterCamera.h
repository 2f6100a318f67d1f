#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class MainCamera;

/// The camera that follows the runner.
// TODO(run): following the runner, its modes, shakes and speed
class CharacterCamera : public Component {
public:
    static void Describe(TypeBuilder<CharacterCamera>& type);

    /// Found in the scene on first use.
    static Ref<CharacterCamera> Instance();

    /// Along z, in units a second.
    float Speed() const { return 0; }
    Ref<zemlin::MainCamera> MainCamera() const;
};

}  // namespace zemlin
