#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/math/WeightList.h"

namespace zemlin {

/// Lines its object's active children up in a row, centred on the first child's place, and can share the row's width
/// among them by weight.
class LinearLayout : public Component {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    WeightList& LayoutWeights() { return _layoutWeights; }

    void UpdateChildren();

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// Widths by weight. A child that came after the weights were listed keeps its own width.
    void ShareWidth(int rowWidth);

    bool _updateManually = true;
    int _horizontalSpacing = 0;  ///< Units between neighbours.
    bool _useHorizontalWeights = false;
    WeightList _layoutWeights;
};

}  // namespace zemlin
