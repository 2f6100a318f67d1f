/*
 * Fits a scrolled list to the height that the fixed parts of the screen leave it. The component's
 * start, a set rearrange flag and a read of clipping or scrollPanelPosition before the first
 * layout all lead to RearrangeWidgets, which computes the heights from the WidgetRoot and then
 * places the panel, grid, drag collider and scroll bar. The first complete pass also adds the
 * optional blockers and sets isCalculated. Each complete pass ends by raising
 * onRearrangedScrollView.
 */
#include "ui/adjusters/ScrollViewHeightResizer.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/layout/WidgetTable.h"
#include "foundation/application/SafeArea.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(ScrollViewHeightResizer);

void ScrollViewHeightResizer::Describe(TypeBuilder<ScrollViewHeightResizer>& type) {
    type.Base<Component>()
        .Field("_scrollBar", &ScrollViewHeightResizer::_scrollBar)
        .Field("_scrollCollider", &ScrollViewHeightResizer::_scrollCollider)
        .Field("_scrollPanel", &ScrollViewHeightResizer::_scrollPanel)
        .Field("_grid", &ScrollViewHeightResizer::_grid)
        .Field("_staticObjectsHeight", &ScrollViewHeightResizer::_staticObjectsHeight)
        .Field("_centerOffset", &ScrollViewHeightResizer::_centerOffset)
        .Field("_topStaticObjectsHeight", &ScrollViewHeightResizer::_topStaticObjectsHeight)
        .Field("_addTopCollider", &ScrollViewHeightResizer::_addTopCollider)
        .Field("_addBottomcollider", &ScrollViewHeightResizer::_addBottomcollider)
        .Field("_zDepth", &ScrollViewHeightResizer::_zDepth);
}

void ScrollViewHeightResizer::WhenStarted() {
    rearrange = false;
    // Looked up before the layout below, which repositions the table only if it is known. A layout
    // asked for before this start runs without it.
    _table = _grid ? _grid->Get<WidgetTable>() : nullptr;
    const std::pair<bool, const char*> references[] = {
        {static_cast<bool>(_scrollBar), "ScrollBar not set in ScrollViewHeightResizer"},
        {static_cast<bool>(_scrollCollider), "ScrollCollider not set in ScrollViewHeightResizer"},
        {static_cast<bool>(_scrollPanel), "ScrollPanel not set in ScrollViewHeightResizer"},
        {static_cast<bool>(_grid), "Grid not set in ScrollViewHeightResizer"},
    };
    // Every missing reference gets its own message; RearrangeWidgets then returns without setting
    // isCalculated, so the getters try again on later calls.
    for (const auto& [present, message] : references) {
        if (!present) {
            QuexDebug::LogError(message, this);
        }
    }
    RearrangeWidgets();
}

void ScrollViewHeightResizer::EachFrame() {
    if (rearrange) {
        RearrangeWidgets();
        // Cleared after the pass, so that a listener which sets it during the pass does not cause
        // a new layout on every frame.
        rearrange = false;
    }
}

Rect ScrollViewHeightResizer::clipping() {
    if (!isCalculated) {
        RearrangeWidgets();
    }
    return _scrollPanel ? _scrollPanel->FinalClip() : Rect{};
}

Vec3 ScrollViewHeightResizer::scrollPanelPosition() {
    if (!isCalculated) {
        RearrangeWidgets();
    }
    return _scrollPanel ? _scrollPanel->Node().LocalPosition() : Vec3();
}

void ScrollViewHeightResizer::RearrangeWidgets() {
    const Ref<WidgetRoot> root = WidgetRoot::Above(Node());
    if (!root || !_scrollBar || !_scrollCollider || !_scrollPanel || !_grid) {
        return;
    }
    const int manualHeight = root->Height();
    // With a root height of 480, 120 units of fixed parts, 50 of them on top, and a centre offset
    // of 10, the list is 360 high, its centre lies at 250 and the bar's top at 430.
    const float listHeight = static_cast<float>(manualHeight) - _staticObjectsHeight;
    float visibleHeight = listHeight;
    float barTop = static_cast<float>(manualHeight) - _topStaticObjectsHeight;
    // The offsets shorten the visible part and lower the bar, while listHeight, which sizes the
    // drag collider, stays as it is.
    if (SafeArea::IsRestricted()) {
        visibleHeight -= static_cast<float>(SafeArea::OFFSET_BOTTOM() + SafeArea::OFFSET_TOP());
        barTop -= static_cast<float>(SafeArea::OFFSET_TOP());
    }
    const float listCentre = _centerOffset + static_cast<float>(manualHeight / 2);  // Halved in whole units.

    _scrollPanel->SetClipRegion({_scrollPanel->ClipCentre().x, listCentre},
                                {_scrollPanel->ClipSize().x, visibleHeight});
    const Vec3 panelPosition = _scrollPanel->Node().LocalPosition();
    _scrollPanel->Node().SetLocalPosition({panelPosition.x, -_scrollPanel->ClipOffset().y, panelPosition.z});
    const Vec3 gridPosition = _grid->Node().LocalPosition();
    _grid->Node().SetLocalPosition({gridPosition.x, 0, gridPosition.z});

    Transform& collider = _scrollCollider->Node();
    collider.SetLocalPosition({collider.LocalPosition().x, listCentre, collider.LocalPosition().z});
    collider.SetLocalScale({collider.LocalScale().x, listHeight, collider.LocalScale().z});

    const int barHeight = static_cast<int>(std::lround(visibleHeight));
    if (const Ref<Widget> track = _scrollBar->Get<Widget>()) {
        track->SetHeight(barHeight);
    }
    for (const Ref<Widget>& thumb : _scrollBar->GetAll<Widget>(Reach::Subtree, Inactive::Include)) {
        // The track sits on the bar object itself and is skipped; only the first widget on another
        // object is resized.
        if (&thumb->Owner() != _scrollBar.Get()) {
            thumb->SetHeight(barHeight);
            break;
        }
    }
    Transform& bar = _scrollBar->Node();
    bar.SetLocalPosition({bar.LocalPosition().x, barTop, bar.LocalPosition().z});

    if (_table) {
        _table->Reposition();
    }
    // Only the first full pass adds blockers; without this check each new layout would add further
    // children.
    if (!isCalculated) {
        const float top = collider.LocalPosition().y + collider.LocalScale().y / 2;
        const float bottom = collider.LocalPosition().y - collider.LocalScale().y / 2;
        const auto screenWidth = static_cast<float>(Display::Width());
        const auto screenHeight = static_cast<float>(Display::Height());
        if (_addTopCollider) {
            AddBlocker("TopScrollBlocker", (screenHeight + top) / 2, screenHeight - top, screenWidth);
        }
        if (_addBottomcollider) {
            // Spans from 0 to the collider's lower edge: a centre of 250 and a height of 360 put
            // bottom at 70, so y is 35 and the height 70.
            AddBlocker("BottomScrollBlocker", bottom / 2, bottom, screenWidth);
        }
    }
    // Set before the event, so that a listener calling clipping or scrollPanelPosition does not
    // start a nested layout.
    isCalculated = true;
    onRearrangedScrollView.Raise();
}

void ScrollViewHeightResizer::AddBlocker(const char* name, float y, float height, float screenWidth) {
    SceneObject& blocker = Owner().AddChild(name);
    blocker.Add<BoxCollider>()->SetCentre({0, 0, _zDepth});
    blocker.Node().SetLocalPosition({0, y, Node().LocalPosition().z});
    blocker.Node().SetLocalScale({screenWidth, height, 1});
}

}  // namespace zemlin
