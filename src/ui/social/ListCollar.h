#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zemlin {

/// A strip of a list's ground over the list's foot, pinned by its bottom. At rest, where its top would cut through a
/// row of the list, it reaches up to that row's top instead, so that every row above it shows whole. While a finger
/// holds the rows it keeps its top where it stands, so that they slide in and out from under it. Once let go, it meets
/// the rows where they will come to rest: as they slow down within a row of that place, its top goes with the edge
/// between rows that it will rest on, so that no row shows cut while they can be read.
class ListCollar : public Component {
public:
    static void Describe(TypeBuilder<ListCollar>& type);

    /// The height, in units, that it rests at with the list's rows where they stand now.
    int RestingHeight() const;

private:
    void WhenEnabled() override;
    void LateInFrame() override;

    float WorldPerUnit() const;
    /// Where its top would rest, in world space, were the rows `shift` world units higher than they stand.
    float RestingTop(float shift) const;
    /// Where its top stands best now, in world space, while the rows glide or spring to where they will rest.
    float TopOnTheWay() const;
    /// Whether the rows have moved since the frame before.
    bool RowsMoved();

    Ref<Transform> _list;
    /// Units a second at which it glides to a new height once the rows rest. Above about 1000 the glide reads as a
    /// jump; under about 100 a row stays cut for a good part of a second.
    float _settleSpeed = 300;
    /// Units a second at which it may move while the rows glide on, to meet them. Under about 150, the speed of rows
    /// a row short of their rest, it falls behind them and cuts a row; above about 600 it jumps a good part of a row
    /// in a frame where a glide sets off.
    float _followSpeed = 300;

    int _height = 0;                  // its height as laid out, which it never goes under
    std::optional<float> _shown;      // the height it stands at now; none until it first fits
    std::optional<float> _rowsPlace;  // the list's height over the collar's bottom in the frame before, in units
};

}  // namespace zemlin
