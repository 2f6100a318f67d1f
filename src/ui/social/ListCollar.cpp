#include "ui/social/ListCollar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/VectorMath.h"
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
    type.Base<Component>()
        .Field("_list", &ListCollar::_list)
        .Field("_settleSpeed", &ListCollar::_settleSpeed)
        .Field("_followSpeed", &ListCollar::_followSpeed);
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

namespace {

/// Calls `visit` with the world corners of each shown row of the list, which are its direct children.
template <typename Visit>
void EachRow(const Transform& list, Visit visit) {
    for (const Transform* child : list.Children()) {
        if (!child->Owner().IsActive()) {
            continue;
        }
        if (const Ref<Widget> row = child->Owner().Get<Widget>()) {
            visit(row->WorldCorners());
        }
    }
}

}  // namespace

float ListCollar::RestingTop(float shift) const {
    const Ref<Widget> collar = Owner().Get<Widget>();
    const float perUnit = WorldPerUnit();
    const float bottom = collar ? collar->WorldCorners()[0].y : 0;
    const float top = bottom + perUnit * static_cast<float>(_height);
    if (!collar || !_list || perUnit <= 0) {
        return top;
    }
    float reach = top;
    EachRow(*_list, [&](const std::array<Vec3, 4>& rect) {
        // A row that only touches the top is not cut; so a bottom that lies on it, give or take the rounding of a
        // collar whose height changes, can't make it switch between heights from frame to frame.
        const float rowBottom = rect[0].y + shift;
        const float rowTop = rect[2].y + shift;
        if (rowBottom < top - TOUCH * perUnit && rowTop > top + TOUCH * perUnit) {
            reach = std::max(reach, rowTop);
        }
    });
    return reach;
}

int ListCollar::RestingHeight() const {
    const float perUnit = WorldPerUnit();
    if (!_list || perUnit <= 0) {
        return _height;
    }
    const float top = Owner().Get<Widget>()->WorldCorners()[0].y + perUnit * static_cast<float>(_height);
    return _height + static_cast<int>(std::ceil((RestingTop(0) - top) / perUnit));
}

float ListCollar::TopOnTheWay() const {
    const Ref<ScrollPane> pane = _list->Owner().Get<ScrollPane>();
    if (!pane) {
        return RestingTop(0);
    }
    const Vec3 move = pane->RestingPosition() - _list->LocalPosition();
    const Ref<Transform> parent = _list->Parent();
    const float shift = parent ? TransformVector(parent->LocalToWorld(), move).y : move.y;
    const float resting = RestingTop(shift);
    // The edge between rows that it rests on stands `shift` below that place now. Within a row of it, the top goes
    // with it; further off, the rows are too quick to read, and slide under a top that waits at the nearer end.
    float tallest = 0;
    EachRow(*_list, [&](const std::array<Vec3, 4>& rect) { tallest = std::max(tallest, rect[2].y - rect[0].y); });
    const float lowest = Owner().Get<Widget>()->WorldCorners()[0].y + WorldPerUnit() * static_cast<float>(_height);
    return std::clamp(resting - shift, lowest, resting + tallest);
}

bool ListCollar::RowsMoved() {
    const float perUnit = WorldPerUnit();
    bool moved = false;
    if (perUnit > 0) {
        const float place = (_list->Position().y - Owner().Get<Widget>()->WorldCorners()[0].y) / perUnit;
        moved = _rowsPlace && std::abs(place - *_rowsPlace) > STILL;
        _rowsPlace = place;
    }
    return moved;
}

void ListCollar::LateInFrame() {
    const Ref<Widget> collar = Owner().Get<Widget>();
    if (!collar || !_list) {
        return;
    }
    if (_height <= 0) {
        _height = collar->Height();
    }
    const Ref<ScrollPane> pane = _list->Owner().Get<ScrollPane>();
    const bool held = pane && pane->IsHeld();
    const bool moving = RowsMoved();
    const auto toward = [this](float height, float speed) {
        const float step = speed * Time::UnscaledDelta();
        _shown = *_shown < height ? std::min(height, *_shown + step) : std::max(height, *_shown - step);
    };
    const float perUnit = WorldPerUnit();
    if (!_shown) {
        _shown = static_cast<float>(RestingHeight());
    } else if (held) {
        // The rows slide under it as the finger takes them.
    } else if (moving && perUnit > 0) {
        toward((TopOnTheWay() - collar->WorldCorners()[0].y) / perUnit, _followSpeed);
    } else {
        toward(static_cast<float>(RestingHeight()), _settleSpeed);
    }
    const int height = static_cast<int>(std::lround(*_shown));
    if (collar->Height() != height) {
        collar->SetHeight(height);
    }
}

}  // namespace zemlin
