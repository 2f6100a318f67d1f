/*
 * Lines up child widgets in a row and then shifts the row so that it is centred on its parent's
 * origin. It can first share the row's width among the children by weight. Positions are built
 * from left to right, each from the neighbour before it, while a running sum of widths and gaps
 * supplies the final shift.
 */
#include "ui/layout/LinearLayout.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"

namespace zemlin {

ENGINE_REGISTER(LinearLayout);

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<Component>()
        .Field("_updateManually", &LinearLayout::_updateManually)
        .Field("_horizontalSpacing", &LinearLayout::_horizontalSpacing)
        .Field("_useHorizontalWeights", &LinearLayout::_useHorizontalWeights)
        .Field("_layoutWeights", &LinearLayout::_layoutWeights);
}

void LinearLayout::WhenCreated() {
    _layoutWeights.SyncList(Node());
}

void LinearLayout::EachFrame() {
    // With `_updateManually` set, nothing moves until someone calls UpdateChildren.
    if (!_updateManually) {
        UpdateChildren();
    }
}

void LinearLayout::UpdateChildren() {
    const std::vector<Transform*>& children = Node().Children();
    if (children.empty()) {
        return;
    }
    // Widths are shared out first, because the positions below are built from them.
    if (_useHorizontalWeights) {
        const Ref<Widget> row = Owner().Get<Widget>();
        ShareWidth(row ? row->Width() : 0);
    }

    int sum = 0;
    Ref<Widget> previous;
    for (size_t i = 0; i < children.size(); ++i) {
        Transform& child = *children[i];
        if (!child.Owner().ActiveSelf()) {
            continue;
        }
        const Ref<Widget> widget = child.Owner().Get<Widget>();
        // One active child without a widget ends the whole pass: those before it keep the x just
        // given, and the centring is not reached.
        if (!widget) {
            Console::Error("All children of linear layout must have ui widget.", this);
            return;
        }
        const int spacing = i > 0 ? _horizontalSpacing : 0;
        const float x = previous ? static_cast<float>(previous->Width()) +
                                       std::trunc(previous->Node().LocalPosition().x) + static_cast<float>(spacing)
                                 : static_cast<float>(spacing);
        child.SetLocalPosition({x, child.LocalPosition().y, child.LocalPosition().z});
        sum += spacing + widget->Width();
        previous = widget;
    }

    const Ref<Widget> first = children.front()->Owner().Get<Widget>();
    const int firstWidth = first ? first->Width() : 0;
    // Three children 100 wide with a spacing of 10 stand at 0, 110 and 220 with a sum of 320. The
    // shift is 160 - 50 = 110, which leaves them at -110, 0 and 110.
    const float shift = static_cast<float>(sum) * 0.5f - static_cast<float>(firstWidth / 2);
    for (Transform* child : children) {
        child->SetLocalPosition(child->LocalPosition() - Vec3(shift, 0, 0));
    }
}

void LinearLayout::ShareWidth(int rowWidth) {
    const std::vector<Transform*>& children = Node().Children();
    const std::vector<WeightList::WeightEntry> entries = _layoutWeights.Entries();
    const std::vector<Vec2> shares = _layoutWeights.CalculateProportionalWeights();
    // The gaps come off before sharing: a row of 320 with three children and a spacing of 10
    // leaves 300. Inactive children count here as well.
    const auto room = static_cast<float>(rowWidth - _horizontalSpacing * (static_cast<int>(children.size()) - 1));
    for (Transform* child : children) {
        // The position found in `entries` also indexes `shares`, so both lists must keep the same
        // order. A child without an entry keeps its width.
        const auto entry = std::ranges::find_if(entries, [child](const auto& e) { return e.Transform == child; });
        const Ref<Widget> widget = child->Owner().Get<Widget>();
        if (!child->Owner().ActiveSelf() || entry == entries.end() || !widget) {
            continue;
        }
        // The fraction is cut off: a share of 0.333 of 300 gives 99.
        const int width = static_cast<int>(shares[entry - entries.begin()].x * room);
        widget->SetWidth(width);
        // The collider follows the new width, so that the area it covers still matches the widget;
        // its height and depth stay.
        if (const auto collider = child->Owner().Get<BoxCollider>()) {
            collider->SetSize({static_cast<float>(width), collider->Size().y, collider->Size().z});
        }
        // Comes after the resize, so that the anchors are worked out from the new width.
        Widgets::UpdateAnchors(*child);
    }
}

}  // namespace zemlin
