#include "presentation/rendering/FlightClearing.h"

#include "engine/render/ShaderValues.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

void FlightClearing::Clear(float fromZ, float toZ) {
    // Start z, end z, half width: the order that the shaders read.
    ShaderValues::Globals().SetVector(Keyword, {fromZ, toZ, HalfWidth, 0});
}

void FlightClearing::End() {
    ShaderValues::Globals().SetVector(Keyword, {0, 0, 0, 0});
}

}  // namespace zemlin
