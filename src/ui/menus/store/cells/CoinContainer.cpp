/*
 * Fills a table with copies or existing objects and empties it again. Adding a cell doesn't place
 * it: the owner asks for that, either at once or through a flag that EachFrame picks up.
 */
#include "ui/menus/store/cells/CoinContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/WidgetTable.h"

namespace zemlin {

ENGINE_REGISTER(CoinContainer);

void CoinContainer::Describe(TypeBuilder<CoinContainer>& type) {
    type.Base<Component>()
        .Field("_table", &CoinContainer::_table)
        .Field("counterForElementsOnDisplay", &CoinContainer::counterForElementsOnDisplay)
        .Field("offsetForElementsOnDisplay", &CoinContainer::offsetForElementsOnDisplay);
}

void CoinContainer::Reset() {
    counterForElementsOnDisplay = 0;
    if (!_table) {
        return;
    }
    // A copy of the list, so that removing children can't disturb the loop.
    const std::vector<Transform*> children = _table->Node().Children();
    for (Transform* child : children) {
        child->Owner().SetActive(false);
        Destroy(&child->Owner());
    }
}

void CoinContainer::RepositionTable() {
    // Cleared here, so a direct call also settles a request waiting for the next frame.
    _repositionPending = false;
    if (_table) {
        _table->Reposition();
    }
}

Ref<SceneObject> CoinContainer::AddChildPrefab(const Ref<SceneObject>& prefab) {
    if (!_table || !prefab) {
        return nullptr;
    }
    return Widgets::AddCopy(_table->Owner(), prefab);
}

Ref<SceneObject> CoinContainer::AddChildGo(const Ref<SceneObject>& object) {
    if (!_table || !object) {
        return nullptr;
    }
    // Moves the object itself into the table, where AddChildPrefab would add a copy.
    object->Node().SetParent(&_table->Node());
    return object;
}

void CoinContainer::EachFrame() {
    if (_repositionPending) {
        RepositionTable();
    }
}

}  // namespace zemlin
