#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// The title of a rank in a tournament list: the medal's name for ranks 1 to 4, the rank's best score below rank 1,
/// on a band in the rank's colours.
class RankHeader : public Component {
public:
    static void Describe(TypeBuilder<RankHeader>& type);

    /// `rank` is one-based; a negative best score shows none.
    void InitHeader(int rank, int bestScore);
    void SetColors(Color titleColour, Color shadowColour, Color backgroundColour);

private:
    void SetTextAndColors(int rank, int bestScore);

    Ref<Label> _title;
    Ref<Label> _best;
    Ref<Label> _rankMedal;
    Ref<Sprite> _background;
    Ref<Sprite> _backgroundCorners;
};

}  // namespace zemlin
