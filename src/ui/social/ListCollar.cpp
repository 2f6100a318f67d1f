#include "ui/social/ListCollar.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(ListCollar);

void ListCollar::Describe(TypeBuilder<ListCollar>& type) {
    type.Base<Component>().Field("_list", &ListCollar::_list);
}

void ListCollar::Fit() {
    const Ref<Widget> collar = Owner().Get<Widget>();
    if (!collar || !_list) {
        return;
    }
    if (_height <= 0) {
        _height = collar->Height();
    }
    if (collar->Height() != _height) {
        collar->SetHeight(_height);
    }
    const auto corners = collar->WorldCorners();
    const float bottom = corners[0].y;
    const float top = corners[2].y;
    if (top <= bottom) {
        return;
    }
    // The list's rows are its direct children.
    float reach = top;
    for (const Transform* child : _list->Children()) {
        if (!child->Owner().IsActive()) {
            continue;
        }
        const Ref<Widget> row = child->Owner().Get<Widget>();
        if (!row) {
            continue;
        }
        const auto rect = row->WorldCorners();
        if (rect[0].y < top && rect[2].y > top) {
            reach = std::max(reach, rect[2].y);
        }
    }
    if (reach > top) {
        collar->SetHeight(static_cast<int>(std::ceil(static_cast<float>(_height) * (reach - bottom) / (top - bottom))));
    }
}

}  // namespace zemlin
