/*
 * Turns calls made by `OnGui` handlers into one Dear ImGui frame and stores its triangles for
 * drawing. `Update` resets the shared state, raises the event and finishes the frame, so controls
 * work only inside that call. Each control goes through `Advance`, which calls `Prepare` to start
 * the frame if need be and apply the tints, then finds the control's place from the innermost
 * scope. Scopes opened by the Begin methods form a stack that `End` unwinds, and `FinishFrame`
 * closes what remains before rendering.
 */
#include "engine/render/debug/DebugGui.h"

#include <algorithm>
#include <ranges>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/render/Display.h"
#include "engine/render/debug/GuiPicture.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

constexpr float SHORTEST_FRAME = 0.001f;  // Dear ImGui refuses a frame of no length.
constexpr int PIXELS_PER_FONT_SCALE = 480;

constexpr ImGuiWindowFlags AREA_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoScrollWithMouse;

constexpr ImGuiCol BACKGROUND_COLORS[] = {ImGuiCol_WindowBg, ImGuiCol_Border, ImGuiCol_Button, ImGuiCol_ButtonHovered,
                                          ImGuiCol_ButtonActive};

// An open container. The stack of these mirrors Dear ImGui's own nesting, so that `End` can pick
// the closing call that matches.
struct Scope {
    enum class Kind { Area, Group, Region };

    Kind kind;
    GuiDirection direction = GuiDirection::Down;
    // Set for a boxed group without a size, whose frame can be drawn only once its extent is
    // known. Regions leave it false, since `BeginChild` draws their border.
    bool framed = false;
    bool hasControls = false;
};

// A window opened this frame with the depth the pen had then; `FinishFrame` stacks the windows by
// it.
struct Area {
    ImGuiWindow* window;
    int depth;
};

/// What handlers may change, as each frame finds it.
struct Pen {
    Color tint = Color::WHITE;
    Color backgroundTint = Color::WHITE;
    Color contentTint = Color::WHITE;
    int depth = 0;
    float fontSize = 0;
    bool centred = false;
};

struct GuiState {
    Event<> onGui;
    Pen pen;
    bool raising = false;
    // Set by the first control of a frame and kept until the next `Update`, so it also tells
    // whether there is a picture to draw.
    bool showing = false;
    Vec2 pointer;
    bool pressed = false;
    // Restarts at 0 each frame, so the same sequence of calls gets the same ids and Dear ImGui can
    // follow a press or a scroll position across frames. An extra button or region shifts the ids
    // of those after it.
    int nextId = 0;
    std::vector<Scope> scopes;
    std::vector<Area> areas;
    ImGuiStyle untinted;
    GuiPicture picture;
};

constinit FirstUse<GuiState> state;

void CreateContext() {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    ImGui::GetStyle().WindowMinSize = {1, 1};
    // Grey, so that a tint shows as its own colour.
    ImGui::GetStyle().Colors[ImGuiCol_Button] = {0.4f, 0.4f, 0.4f, 0.9f};
    ImGui::GetStyle().Colors[ImGuiCol_ButtonHovered] = {0.5f, 0.5f, 0.5f, 1};
    ImGui::GetStyle().Colors[ImGuiCol_ButtonActive] = {0.3f, 0.3f, 0.3f, 1};
    // Must be copied before a tint is applied, as every tint is worked out from these colours.
    state->untinted = ImGui::GetStyle();
    state->picture.SetFont(*ImGui::GetIO().Fonts);
}

// Starts from the untinted colour each time, so repeated calls do not darken the slot further. A
// button channel of 0.4 under a background tint of 0.5 and an overall tint of 0.5 becomes 0.1.
void ApplyTint(ImGuiCol slot, Color tint) {
    const ImVec4 base = state->untinted.Colors[slot];
    const Color all = state->pen.tint;
    ImGui::GetStyle().Colors[slot] = {base.x * tint.r * all.r, base.y * tint.g * all.g, base.z * tint.b * all.b,
                                      base.w * tint.a * all.a};
}

/// Comes before anything is asked of Dear ImGui, and starts its frame if this is the first time.
void Prepare() {
    if (!state->raising) {
        throw InvalidOperationError("Debug controls can be made only while OnGui is being raised.");
    }
    if (!std::exchange(state->showing, true)) {
        if (!ImGui::GetCurrentContext()) {
            CreateContext();
        }
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(Display::Width(), Display::Height());
        // The division is between whole numbers, so the font grows in whole steps: a height of
        // 1080 gives 2, and one of 400 gives 0, which is raised to 1.
        io.FontGlobalScale = std::max(1, Display::Height() / PIXELS_PER_FONT_SCALE);
        io.DeltaTime = std::max(Time::UnscaledDelta(), SHORTEST_FRAME);
        // Dear ImGui measures from the top. On a screen 720 high, a pointer 100 from the bottom is
        // at 620.
        io.MousePos = {state->pointer.x, io.DisplaySize.y - state->pointer.y};
        io.MouseDown[ImGuiMouseButton_Left] = state->pressed;
        ImGui::NewFrame();
    }
    // Done for each control and not once a frame, since a handler may change the pen between two
    // controls.
    for (const ImGuiCol slot : BACKGROUND_COLORS) {
        ApplyTint(slot, state->pen.backgroundTint);
    }
    ApplyTint(ImGuiCol_Text, state->pen.contentTint);
}

/// Of the window being filled.
void ApplyFontSize() {
    // The window's scale multiplies the global one, so that is divided out. A 13 pixel font at
    // global scale 2 stands at 26, and a pen size of 39 needs a scale of 1.5.
    const float unscaled = ImGui::GetFont()->FontSize * ImGui::GetIO().FontGlobalScale;
    ImGui::SetWindowFontScale(state->pen.fontSize > 0 ? state->pen.fontSize / unscaled : 1);
}

void CentredLines(std::string_view text) {
    const float left = ImGui::GetCursorPosX();
    const float room = ImGui::GetContentRegionAvail().x;
    for (const std::string_view line : std::views::split(text, '\n') | std::views::transform([](auto piece) {
                                           return std::string_view(piece.begin(), piece.end());
                                       })) {
        const float width = ImGui::CalcTextSize(line.data(), line.data() + line.size()).x;
        ImGui::SetCursorPosX(left + std::max(0.0f, (room - width) / 2));
        ImGui::PushTextWrapPos(left + room);
        ImGui::TextUnformatted(line.data(), line.data() + line.size());
        ImGui::PopTextWrapPos();
    }
}

/// Moves to the place of the next control.
void Advance() {
    Prepare();
    // The area opened here stays on the stack, so later controls continue in it until it is ended.
    if (state->scopes.empty()) {
        DebugGui::BeginArea(Rect(0, 0, Display::Width(), Display::Height()));
    }
    // The scale belongs to a window, and the current one may have changed since the last control.
    ApplyFontSize();
    // Taken after `BeginArea`, which may add to the vector and move its elements.
    Scope& scope = state->scopes.back();
    // The first control in a scope has nothing to stand beside, so only later ones join its line.
    if (std::exchange(scope.hasControls, true) && scope.direction == GuiDirection::Across) {
        ImGui::SameLine();
    }
}

void AddCaption(std::string_view caption) {
    if (!caption.empty()) {
        DebugGui::Label(caption);
    }
}

void BeginRegion(GuiDirection direction, GuiStyle style, GuiSize size, ImGuiWindowFlags flags) {
    ImGui::BeginChild(++state->nextId, {size.width, size.height}, style == GuiStyle::Box, flags);
    state->scopes.push_back({Scope::Kind::Region, direction});
}

void FrameLastControl() {
    // Once `EndGroup` has run, the whole group counts as the last item, so the rectangle below
    // surrounds all its controls.
    ApplyTint(ImGuiCol_Border, state->pen.backgroundTint);
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                        ImGui::GetColorU32(ImGuiCol_Border));
}

void FinishFrame() {
    state->raising = false;
    if (!state->showing) {
        return;
    }
    // Dear ImGui needs every window and group closed before it renders.
    while (!state->scopes.empty()) {
        DebugGui::End();
    }
    // Each window brought forward covers the earlier ones, so the deepest goes first. Depths 0, 5,
    // 0 are raised as 5, 0, 0, and the two equal ones keep the order they were opened in.
    std::ranges::stable_sort(state->areas, std::greater(), &Area::depth);
    for (const Area& area : state->areas) {
        ImGui::BringWindowToDisplayFront(area.window);
    }
    ImGui::Render();
    state->picture.Set(*ImGui::GetDrawData());
}

}  // namespace

Event<>& DebugGui::OnGui() {
    return state->onGui;
}

GuiStyle DebugGui::StyleNamed(std::string_view name) {
    return ImStricmp(std::string(name).c_str(), "box") == 0 ? GuiStyle::Box : GuiStyle::Plain;
}

void DebugGui::BeginArea(Rect area, std::string_view caption, GuiStyle style) {
    Prepare();
    const bool boxed = style == GuiStyle::Box;
    ImGui::SetNextWindowPos({area.x, area.y});
    // Dear ImGui takes a size of 0 as a request to fit the contents, so an empty area gets one
    // pixel instead.
    ImGui::SetNextWindowSize({std::max(area.width, 1.0f), std::max(area.height, 1.0f)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, boxed ? state->untinted.WindowPadding : ImVec2());
    // Windows are recognised by name from frame to frame, so an area keeps its identity by its
    // place in the order of opening.
    const std::string name = "Area " + std::to_string(state->areas.size());
    ImGui::Begin(name.c_str(), nullptr, AREA_FLAGS | (boxed ? 0 : ImGuiWindowFlags_NoBackground));
    // `Begin` has read the padding by now; popping it here keeps it from the contents.
    ImGui::PopStyleVar();

    state->areas.push_back({ImGui::GetCurrentWindow(), state->pen.depth});
    state->scopes.push_back({Scope::Kind::Area});
    ApplyFontSize();
    AddCaption(caption);
}

void DebugGui::BeginGroup(GuiDirection direction, std::string_view caption, GuiStyle style, GuiSize size) {
    // Comes before the new scope is pushed, so that the group takes its place as one control of
    // the scope around it.
    Advance();
    // A Dear ImGui group has no size of its own, so a sized one becomes a child window.
    if (size.width > 0 || size.height > 0) {
        BeginRegion(direction, style, size, ImGuiWindowFlags_NoScrollbar);
    } else {
        ImGui::BeginGroup();
        state->scopes.push_back({Scope::Kind::Group, direction, style == GuiStyle::Box});
    }
    AddCaption(caption);
}

Vec2 DebugGui::BeginScrolling(Vec2 position, GuiStyle style, GuiSize size) {
    Advance();
    BeginRegion(GuiDirection::Down, style, size, ImGuiWindowFlags_HorizontalScrollbar);

    // A position other than the last one answered is the caller's own doing, and overrules the user.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    // Kept in the child window's own storage, which lasts between frames and starts at 0. If 40
    // was answered last, passing 40 follows the user's scrolling, while passing 0 jumps back to
    // the start.
    float& answeredX = *memory.GetFloatRef(ImGui::GetID("x"));
    const bool movedX = position.x != answeredX;
    const float x = answeredX = movedX ? position.x : ImGui::GetScrollX();
    // Asking for a new entry can move the storage, so the reference to x must not be used after
    // this.
    float& answeredY = *memory.GetFloatRef(ImGui::GetID("y"));
    const bool movedY = position.y != answeredY;
    const float y = answeredY = movedY ? position.y : ImGui::GetScrollY();
    if (movedX || movedY) {
        ImGui::SetScrollX(x);
        ImGui::SetScrollY(y);
    }
    return {x, y};
}

void DebugGui::End() {
    if (state->scopes.empty()) {
        throw InvalidOperationError("There is no debug area or group to end.");
    }
    // A copy, since the pop ends the element's life.
    const Scope scope = state->scopes.back();
    state->scopes.pop_back();
    switch (scope.kind) {
        case Scope::Kind::Area:
            ImGui::End();
            break;
        case Scope::Kind::Region:
            ImGui::EndChild();
            break;
        case Scope::Kind::Group:
            ImGui::EndGroup();
            break;
    }
    if (scope.framed) {
        FrameLastControl();
    }
}

void DebugGui::Label(std::string_view text) {
    Advance();
    if (state->pen.centred) {
        CentredLines(text);
    } else {
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        ImGui::TextWrapped("%s", std::string(text).c_str());
    }
}

bool DebugGui::Button(std::string_view text, GuiSize size) {
    Advance();
    // Down a column, a button without a width spans the room left; across a row, the 0 passes
    // through and Dear ImGui fits the button to its caption.
    const bool fills = size.width == 0 && state->scopes.back().direction == GuiDirection::Down;
    // Lets buttons with equal captions be told apart.
    ImGui::PushID(++state->nextId);
    const bool clicked =
        ImGui::Button(std::string(text).c_str(), {fills ? ImGui::GetContentRegionAvail().x : size.width, size.height});
    ImGui::PopID();
    return clicked;
}

bool DebugGui::ButtonAt(Rect area, std::string_view text) {
    // With a scope of its own, the button leaves the place of the next control in the surrounding
    // layout alone.
    BeginArea(area);
    const bool clicked = Button(text, {area.width, area.height});
    End();
    return clicked;
}

Color DebugGui::Tint() {
    return state->pen.tint;
}

void DebugGui::SetTint(Color tint) {
    state->pen.tint = tint;
}

Color DebugGui::BackgroundTint() {
    return state->pen.backgroundTint;
}

void DebugGui::SetBackgroundTint(Color tint) {
    state->pen.backgroundTint = tint;
}

Color DebugGui::ContentTint() {
    return state->pen.contentTint;
}

void DebugGui::SetContentTint(Color tint) {
    state->pen.contentTint = tint;
}

float DebugGui::FontSize() {
    return state->pen.fontSize;
}

void DebugGui::SetFontSize(float pixels) {
    state->pen.fontSize = pixels;
}

bool DebugGui::TextCentred() {
    return state->pen.centred;
}

void DebugGui::SetTextCentred(bool centred) {
    state->pen.centred = centred;
}

int DebugGui::Depth() {
    return state->pen.depth;
}

void DebugGui::SetDepth(int depth) {
    state->pen.depth = depth;
}

void DebugGui::Update(Vec2 pointer, bool pressed) {
    // Without state nobody has subscribed, and going on would create it for nothing.
    if (!state.Exists()) {
        return;
    }
    state->pen = {};
    state->pointer = pointer;
    state->pressed = pressed;
    state->nextId = 0;
    state->areas.clear();
    state->showing = false;
    state->raising = true;
    // Set up before the event is raised, so the frame is closed even if a handler throws.
    const ScopeExit finish(&FinishFrame);
    state->onGui.Raise();
}

bool DebugGui::IsShowing() {
    return state.Exists() && state->showing;
}

void DebugGui::Collect(DrawList& list) {
    // A frame without controls leaves the previous picture in place, so ask `IsShowing` first.
    state->picture.Collect(list);
}

}  // namespace engine
