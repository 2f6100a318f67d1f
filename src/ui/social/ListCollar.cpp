#include "ui/social/ListCollar.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/scroll/ScrollPane.h"

namespace zemlin {

ENGINE_REGISTER(ListCollar);

namespace {

/// The least change of the rows' place, in units, that counts as a move: a glide that has slowed below this a frame
/// has as good as stopped.
constexpr float STILL = 0.05f;
/// Units by which a row must reach past the collar's top, up and down, for the collar to cut it.
constexpr float TOUCH = 0.5f;

}  // namespace

void ListCollar::Describe(TypeBuilder<ListCollar>& type) {
    type.Base<Component>().Field("_list", &ListCollar::_list).Field("_settleSpeed", &ListCollar::_settleSpeed);
}

void ListCollar::WhenEnabled() {
    // Shown again, it fits at once to whatever the list holds now.
    _shown.reset();
    _rowsPlace.reset();
}

float ListCollar::WorldPerUnit() const {
    const Ref<Widget> collar = Owner().Get<Widget>();
    if (!collar || collar->Height() <= 0) {
        return 0;
    }
    const auto corners = collar->WorldCorners();
    return (corners[2].y - corners[0].y) / static_cast<float>(collar->Height());
}

int ListCollar::RestingHeight() const {
    const Ref<Widget> collar = Owner().Get<Widget>();
    const float perUnit = WorldPerUnit();
    if (!collar || !_list || perUnit <= 0) {
        return _height;
    }
    const float bottom = collar->WorldCorners()[0].y;
    const float top = bottom + perUnit * static_cast<float>(_height);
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
        // A row that only touches the top is not cut; so a bottom that lies on it, give or take the rounding of a
        // collar whose height changes, can't make it switch between heights from frame to frame.
        const auto rect = row->WorldCorners();
        if (rect[0].y < top - TOUCH * perUnit && rect[2].y > top + TOUCH * perUnit) {
            reach = std::max(reach, rect[2].y);
        }
    }
    return _height + static_cast<int>(std::ceil((reach - top) / perUnit));
}

bool ListCollar::RowsMoved() {
    const float perUnit = WorldPerUnit();
    bool moved = false;
    if (perUnit > 0) {
        const float place = (_list->Position().y - Owner().Get<Widget>()->WorldCorners()[0].y) / perUnit;
        moved = _rowsPlace && std::abs(place - *_rowsPlace) > STILL;
        _rowsPlace = place;
    }
    const Ref<ScrollPane> pane = _list->Owner().Get<ScrollPane>();
    return moved || (pane && pane->IsHeld());
}

void ListCollar::LateInFrame() {
    const Ref<Widget> collar = Owner().Get<Widget>();
    if (!collar || !_list) {
        return;
    }
    if (_height <= 0) {
        _height = collar->Height();
    }
    const bool moving = RowsMoved();
    if (!_shown) {
        _shown = static_cast<float>(RestingHeight());
    } else if (!moving) {
        const float resting = static_cast<float>(RestingHeight());
        const float step = _settleSpeed * Time::UnscaledDelta();
        _shown = *_shown < resting ? std::min(resting, *_shown + step) : std::max(resting, *_shown - step);
    }
    const int height = static_cast<int>(std::lround(*_shown));
    if (collar->Height() != height) {
        collar->SetHeight(height);
    }
}

}  // namespace zemlin
