/*
 * Loosely related helpers for names, dates, locales and on-screen debugging, without state of
 * their own. Most pass the work on to an engine or scene function; the debug drawings go to
 * DebugGui and DebugLines.
 */
#include "foundation/text/Utils.h"

#include <bitset>

#include "engine/platform/Console.h"
#include "engine/render/Display.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/render/debug/DebugLines.h"
#include "engine/runtime/time/RealClock.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/SceneObjectUtil.h"

namespace zemlin {

namespace {

void DrawStar(Vec3 position, float length, Color color) {
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1}) {
            for (const int z : {-1, 0, 1}) {
                // Normalising makes diagonals as long as the axis lines: (1, 1, 0) becomes about
                // (0.71, 0.71, 0) before it is scaled.
                DebugLines::Add(position, position + Normalized(Vec3(x, y, z)) * length, color);
            }
        }
    }
}

}  // namespace

/// Alphabetical first; only then does the lower case come before the upper.
int Utils::stringComparer(std::string_view a, std::string_view b) {
    const int alphabetical = Text::CompareIgnoringCase(a, b);
    // The operands are swapped so that lower case, which has the higher character codes, sorts
    // first: "a" comes before "A". The result is 0 only for identical texts.
    return alphabetical != 0 ? alphabetical : b.compare(a);
}

std::string Utils::stackTrace() {
    return Console::StackTrace();
}

std::string Utils::GetLongName(Ref<Transform> node) {
    return node ? SceneObjectUtil::GetLongName(*node) : "";
}

std::string Utils::GetLongNameList(const std::vector<Ref<Component>>& components) {
    return Text::Join(
        ConvertAll(components, [](const Ref<Component>& component) { return GetLongName(component->Node()); }), ", ");
}

DateTime Utils::StringToDateTime(std::string_view text, DateTime fallback) {
    const std::optional<DateTime> invariant = DateTime::TryParse(text);
    // The current culture is tried only if the first parse fails, so a text that the first can
    // read means the same on every device.
    return invariant ? *invariant : DateTime::TryParse(text, Culture::Current()).value_or(fallback);
}

std::string Utils::GetIntBinaryString(int number) {
    // The cast keeps the two's complement bits, and the result always has 32 characters: 5 is 29
    // zeros and "101", and -1 is 32 ones.
    return std::bitset<32>(static_cast<std::uint32_t>(number)).to_string();
}

std::string Utils::GetContryCodeFromLocale(std::string_view locale) {
    const std::vector<std::string> parts =
        Text::SplitAtAny(Text::ToLower(Text::Trimmed(locale)), "-_", EmptyPieces::Keep);
    // Exactly two parts are needed: "en-US" gives "us", while "en" and "zh-Hans-CN" give an empty
    // text.
    return parts.size() == 2 ? parts.back() : "";
}

void Utils::ThreadSleep(Duration span) {
    RealClock::Pass(span.InSeconds());
}

float Utils::GetAspectRatio() {
    const Vec2 size = Display::Size();
    // Longer side over shorter, so 1920x1080 and 1080x1920 both give about 1.78.
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

void Utils::Bar(std::string_view text, float ratio, int offset, Color color) {
    constexpr float MARGIN = 10;
    constexpr float HEIGHT = 20;
    const Vec2 screen = Display::Size();
    const Color previous = DebugGui::Tint();
    DebugGui::SetTint(color);
    DebugGui::ButtonAt(
        {MARGIN, screen.y - MARGIN - HEIGHT * static_cast<float>(offset + 1), (screen.x - 2 * MARGIN) * ratio, HEIGHT},
        text);
    // The tint is shared by whatever is drawn next, so the previous one is put back.
    DebugGui::SetTint(previous);
}

void Utils::DebugStar(Vec3 position, float length, Color color, float duration) {
    // The values are captured by copy because the coroutine can outlive this call. The number
    // passed to the callback is ignored, so the star keeps its size and colour.
    CoroutineUtil::StartCoroutine(pTween::To(duration, Unowned([=](float) { DrawStar(position, length, color); })));
}

}  // namespace zemlin
