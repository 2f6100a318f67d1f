#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Puts its object in one of the allowed lanes, picked afresh each time it is enabled, so that one authored piece
/// can stand in any lane of a pooled chunk.
class RandomizeOffset : public Component {
public:
    struct RandomOffsetsData {
        static void Describe(TypeBuilder<RandomOffsetsData>& type);

        bool left = true;
        bool mid = true;
        bool right = true;
    };

    static void Describe(TypeBuilder<RandomizeOffset>& type);

    /// The field's stored name, for tools that change it.
    static constexpr std::string_view RandomOffsetsFieldName = "randomOffsets";

    const RandomOffsetsData& RandomOffsets() const { return randomOffsets; }
    /// Replaces the allowed lanes and picks again.
    void SetRandomOffsetsData(const RandomOffsetsData& data);
    /// Moves to an allowed lane; with none allowed it stays where it is.
    void ChooseRandomOffset();

    RandomOffsetsData randomOffsets;

private:
    void WhenEnabled() override;

    std::vector<float> _offsets;
};

}  // namespace zemlin
