/*
 * Ties debug GUI state to C++ blocks: a constructor opens a group or applies a setting, and the
 * destructor undoes it, also when the block is left by a return or an exception. Groups share the
 * one `End` call in their base, while depth and colour scopes remember the old value and put it
 * back. Locals are destroyed in reverse order, so nested scopes unwind from the inside out.
 */
#pragma once

#include <string_view>

#include "engine/render/debug/DebugGui.h"
#include "engine/render/debug/DebugLines.h"
#include "foundation/UsingEngine.h"

// For debug screens, inside a `DebugGui::OnGui` handler. Each begins a group or changes a setting, until the end of
// the block that it is declared in. Styles are given by name.

namespace zemlin {

class GuiScope {
public:
    // A copy would end the group or restore the setting a second time.
    GuiScope(const GuiScope&) = delete;
    GuiScope& operator=(const GuiScope&) = delete;

protected:
    GuiScope() = default;
    // Protected and not virtual: a scope is to be a local variable, never deleted through this
    // base.
    ~GuiScope() = default;
};

class GuiGroupScope : GuiScope {
protected:
    GuiGroupScope() = default;
    // Pairs with the one begin call that each derived constructor makes.
    ~GuiGroupScope() { DebugGui::End(); }
};

class GUIArea : GuiGroupScope {
public:
    // `[[nodiscard]]` warns about a scope without a name, which would close at the end of its own
    // statement, before any content is drawn.
    [[nodiscard]] explicit GUIArea(Rect area, std::string_view content = {}, std::string_view style = {}) {
        DebugGui::BeginArea(area, content, DebugGui::StyleNamed(style));
    }
};

// The direction is part of the type, so the two aliases below share all their code.
template <GuiDirection DIRECTION>
class GuiLayoutScope : GuiGroupScope {
public:
    // The shorter forms delegate to the last constructor, so that the group is begun just once.
    [[nodiscard]] explicit GuiLayoutScope(GuiSize layoutOptions = {}) : GuiLayoutScope({}, {}, layoutOptions) {}
    [[nodiscard]] GuiLayoutScope(std::string_view style, GuiSize layoutOptions)
        : GuiLayoutScope({}, style, layoutOptions) {}
    [[nodiscard]] GuiLayoutScope(std::string_view text, std::string_view style, GuiSize layoutOptions) {
        DebugGui::BeginGroup(DIRECTION, text, DebugGui::StyleNamed(style), layoutOptions);
    }
};

using GUIHorizontal = GuiLayoutScope<GuiDirection::Across>;
using GUIVertical = GuiLayoutScope<GuiDirection::Down>;

class GUIScrollView : GuiGroupScope {
public:
    [[nodiscard]] explicit GUIScrollView(Vec2 scrollPosition, GuiSize options = {})
        : GUIScrollView(scrollPosition, {}, options) {}
    // The position is passed by value, so the caller's variable changes only if `Scroll` is copied
    // back to it.
    [[nodiscard]] GUIScrollView(Vec2 scrollPosition, std::string_view style, GuiSize options)
        : Scroll(DebugGui::BeginScrolling(scrollPosition, DebugGui::StyleNamed(style), options)) {}
    /// Scroll bars look the same in every style.
    [[nodiscard]] GUIScrollView(Vec2 scrollPosition, std::string_view /*horizontalScrollBar*/,
                                std::string_view /*verticalScrollBar*/, GuiSize options)
        : GUIScrollView(scrollPosition, options) {}

    Vec2 Scroll;  ///< Where the user has scrolled to: keep it for the next frame.
};

class GUIDepth : GuiScope {
public:
    [[nodiscard]] explicit GUIDepth(int depth) { DebugGui::SetDepth(depth); }
    ~GUIDepth() { DebugGui::SetDepth(_previousDepth); }

private:
    // Initialised before the constructor's body runs, so it reads the depth from before the
    // change. At depth 0, `GUIDepth(5)` stores 0, sets 5 and later restores 0.
    int _previousDepth = DebugGui::Depth();
};

// The getter and setter are template arguments, so one class serves each colour setting and the
// instances need to store only the old colour.
template <Color (*GET)(), void (*SET)(Color)>
class InternalColor : GuiScope {
public:
    [[nodiscard]] explicit InternalColor(Color newColor) { SET(newColor); }
    ~InternalColor() { SET(previousColor); }

    // Read before the body calls `SET`, like the depth above. It is public so that the block can
    // derive colours from it, and const so that what is restored cannot change.
    const Color previousColor = GET();
};

using GUIColor = InternalColor<&DebugGui::Tint, &DebugGui::SetTint>;
using GUIBackgroundColor = InternalColor<&DebugGui::BackgroundTint, &DebugGui::SetBackgroundTint>;
using GUIContentColor = InternalColor<&DebugGui::ContentTint, &DebugGui::SetContentTint>;
using GizmosColor = InternalColor<&DebugLines::PenColor, &DebugLines::SetPenColor>;

}  // namespace zemlin
