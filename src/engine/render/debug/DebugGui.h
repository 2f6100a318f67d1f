#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"

namespace engine {

class DrawList;

enum class GuiStyle { Plain, Box };
enum class GuiDirection { Down, Across };

/// In pixels. A side of 0 is left to the layout.
struct GuiSize {
    float width = 0;
    float height = 0;
};

/// Controls for debug and tool screens, drawn over everything else by Dear ImGui and rebuilt by code in every frame.
///
/// Subscribe to `OnGui` and call the rest from the handler. Areas are in pixels from the top left of the screen.
/// Controls run down the innermost area or group, or down the screen outside any. Nothing is set up, and nothing costs
/// anything, until the first control is asked for. It works without a GL context, and does not hide touches from the
/// game.
class DebugGui {
public:
    /// Raised once a frame, just before drawing. Whatever a handler leaves open is closed after the last.
    static Event<>& OnGui();

    /// "box", in any case, has a background and a frame; every other name is plain.
    static GuiStyle StyleNamed(std::string_view name);

    static void BeginArea(Rect area, std::string_view caption = {}, GuiStyle style = GuiStyle::Plain);
    static void BeginGroup(GuiDirection direction, std::string_view caption = {}, GuiStyle style = GuiStyle::Plain,
                           GuiSize size = {});
    /// Answers the position after the user's scrolling: pass that in the next frame.
    static Vec2 BeginScrolling(Vec2 position, GuiStyle style = GuiStyle::Plain, GuiSize size = {});
    /// Ends the innermost area, group or scrolling region.
    static void End();

    static void Label(std::string_view text);
    /// True in the frame that it is clicked.
    static bool Button(std::string_view text, GuiSize size = {});
    /// A button outside the layout.
    static bool ButtonAt(Rect area, std::string_view text);

    /// These multiply the colours of what follows: all of it, backgrounds, and text. Each frame starts with white.
    static Color Tint();
    static void SetTint(Color tint);
    static Color BackgroundTint();
    static void SetBackgroundTint(Color tint);
    static Color ContentTint();
    static void SetContentTint(Color tint);

    /// Of the text that follows, in pixels; 0, where each frame starts, is the screen's own size.
    static float FontSize();
    static void SetFontSize(float pixels);
    /// Whether the lines of the text that follows stand in the middle of their area. Each frame starts with false.
    static bool TextCentred();
    static void SetTextCentred(bool centred);

    /// Of the areas that follow. Lower ones lie on top. Each frame starts at 0.
    static int Depth();
    static void SetDepth(int depth);

    /// For the frame: raises `OnGui`. The pointer is in screen pixels, from the bottom left.
    static void Update(Vec2 pointer, bool pressed);

    /// For `Graphics`: whether the last update made any controls, and their triangles.
    static bool IsShowing();
    static void Collect(DrawList& list);
};

}  // namespace engine
