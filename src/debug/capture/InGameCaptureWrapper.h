#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The size of the pictures that an in-game capture of a scene writes, set in its content.
class InGameCaptureWrapper : public Component {
public:
    static void Describe(TypeBuilder<InGameCaptureWrapper>& type);

    int Width() const { return _width; }
    void SetWidth(int width) { _width = width; }
    int Height() const { return _height; }
    void SetHeight(int height) { _height = height; }

private:
    int _width = 0;   ///< Pixels.
    int _height = 0;  ///< Pixels.
};

}  // namespace zemlin
