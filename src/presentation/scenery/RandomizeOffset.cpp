/*
 * Turns three lane flags into a list of x values and draws one of them whenever the object is
 * enabled or the setter replaces the flags. Writing the public field directly moves nothing until
 * the next draw. The list is rebuilt for each draw, so it cannot lag behind the flags.
 */
#include "presentation/scenery/RandomizeOffset.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(RandomizeOffset);

namespace {

// Local x of each lane, in world units.
constexpr float LEFT_LANE = -20;
constexpr float MID_LANE = 0;
constexpr float RIGHT_LANE = 20;
constexpr std::size_t LANES = 3;

}  // namespace

void RandomizeOffset::RandomOffsetsData::Describe(TypeBuilder<RandomOffsetsData>& type) {
    type.Field("left", &RandomOffsetsData::left)
        .Field("mid", &RandomOffsetsData::mid)
        .Field("right", &RandomOffsetsData::right);
}

void RandomizeOffset::Describe(TypeBuilder<RandomizeOffset>& type) {
    type.Base<Component>().Field(RandomOffsetsFieldName, &RandomizeOffset::randomOffsets);
}

void RandomizeOffset::WhenEnabled() {
    ChooseRandomOffset();
}

void RandomizeOffset::SetRandomOffsetsData(const RandomOffsetsData& data) {
    randomOffsets = data;
    ChooseRandomOffset();
}

void RandomizeOffset::ChooseRandomOffset() {
    _offsets.clear();
    _offsets.reserve(LANES);
    if (randomOffsets.left) {
        _offsets.push_back(LEFT_LANE);
    }
    if (randomOffsets.mid) {
        _offsets.push_back(MID_LANE);
    }
    if (randomOffsets.right) {
        _offsets.push_back(RIGHT_LANE);
    }
    if (_offsets.empty()) {
        return;
    }
    // Starting from the present position keeps y and z as they were.
    Vec3 position = Node().LocalPosition();
    // With mid off the list is -20, 20 and the bounds are 0 and 2; the index must stay below 2, so
    // the upper bound has to be exclusive.
    position.x = _offsets[TRandom::Range(0, static_cast<int>(_offsets.size()))];
    Node().SetLocalPosition(position);
}

}  // namespace zemlin
