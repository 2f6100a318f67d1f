#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class WidgetTable;
}  // namespace engine

namespace zemlin {

/// A table of offer cells that its popup fills and empties, with the offset at which its owner shows the cells.
class CoinContainer : public Component {
public:
    static constexpr float DEFAULT_OFFSET_FOR_ELEMENTS_ON_DISPLAY_VALUE = -59.5f;  ///< Units.
    static constexpr float SPECIAL_SALE_ELEMENTS_OFFSET = -150;                    ///< Units, under a sale banner.

    static void Describe(TypeBuilder<CoinContainer>& type);

    /// Empties the table.
    void Reset();
    void ActivateSpecialSale() { offsetForElementsOnDisplay = SPECIAL_SALE_ELEMENTS_OFFSET; }
    void UseDefaultOffsetForElementsOnDisplay() {
        offsetForElementsOnDisplay = DEFAULT_OFFSET_FOR_ELEMENTS_ON_DISPLAY_VALUE;
    }
    /// Places the cells now.
    void RepositionTable();
    /// Places the cells on the next frame, once what was added this frame has its size.
    void RepositionTableNow() { _repositionPending = true; }
    Ref<SceneObject> AddChildPrefab(const Ref<SceneObject>& prefab);
    Ref<SceneObject> AddChildGo(const Ref<SceneObject>& object);

    int counterForElementsOnDisplay = 0;
    float offsetForElementsOnDisplay = DEFAULT_OFFSET_FOR_ELEMENTS_ON_DISPLAY_VALUE;

private:
    void EachFrame() override;

    Ref<WidgetTable> _table;
    bool _repositionPending = false;
};

}  // namespace zemlin
