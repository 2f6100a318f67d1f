// What a player's hands do.

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "engine/render/Display.h"
#include "engine/widgets/input/WidgetInput.h"

namespace zemlin::drive {
namespace {

// Turns the words of the touch and key commands into actions on the driver. Each reader takes its
// words at once and returns a lambda that holds the values, so the driver is needed only when the
// action runs. The `Teach` constants at the end tie each command's name and usage text to its
// reader. Points are fractions of the screen, so 0.5, 0.5 is the middle.
constexpr Vec2 MIDDLE{0.5f, 0.5f};

const struct {
    std::string_view name;
    // Y grows upwards here: `up` is +1.
    Vec2 direction;
} SWIPES[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};

// The usage text of `KEY` repeats these names by hand, so change both together.
const struct {
    std::string_view name;
    KeyboardKey key;
} KEYS[] = {{"escape", KeyboardKey::Escape}, {"left", KeyboardKey::Left}, {"right", KeyboardKey::Right},
            {"up", KeyboardKey::Up},         {"down", KeyboardKey::Down}, {"h", KeyboardKey::H}};

// Looks the object up when the action runs, not when the words are read, so the path may name
// something that appears later in the script.
void TapObject(Driver& driver, const std::string& path) {
    const SceneObject& object = Driver::Find(path);
    const std::optional<Vec2> pixel = PixelOf(object);
    if (!pixel) {
        throw ScriptFailure(fmt::format("'{}' is not on the screen.", object.Path()));
    }
    // `HitAt` only serves the message: it tells an object behind another from one where the touch
    // lands on nothing.
    if (!TakesTouchAt(object, *pixel)) {
        const auto hit = WidgetInput::HitAt(*pixel);
        throw ScriptFailure(hit ? fmt::format("'{}' is covered by '{}'.", object.Path(), hit->object->Path())
                                : fmt::format("'{}' takes no touches.", object.Path()));
    }
    // Pixels become screen fractions: pixel 270 of a width of 1080 gives 0.25.
    driver.Tap(*pixel / Display::Size());
}

Action ReadTap(Words& words) {
    // The count of words decides: `tap 0.5 0.2` leaves two and is a point, `tap PlayButton` leaves
    // one and is a path.
    if (words.Left() > 1) {
        return [point = words.TakePoint()](Driver& driver) { driver.Tap(point); };
    }
    return [path = words.Take()](Driver& driver) { TapObject(driver, path); };
}

Action ReadDoubleTap(Words&) {
    return [](Driver& driver) {
        driver.Tap(MIDDLE);
        driver.Tap(MIDDLE);
    };
}

Action ReadSwipe(Words& words) {
    return [direction = words.TakeOneOf(SWIPES, "direction").direction](Driver& driver) { driver.Swipe(direction); };
}

Action ReadDrag(Words& words) {
    // Separate statements keep the order in which the words are taken: start, end, then seconds.
    const Vec2 from = words.TakePoint();
    const Vec2 to = words.TakePoint();
    return [from, to, seconds = words.TakeSeconds()](Driver& driver) { driver.Drag(from, to, seconds); };
}

Action ReadKey(Words& words) {
    return [key = words.TakeOneOf(KEYS, "key").key](Driver& driver) { driver.Strike(key); };
}

const Teach TAP(Command{"tap", "OBJECT | X Y", &ReadTap});
const Teach DOUBLE_TAP(Command{"double-tap", "", &ReadDoubleTap});
const Teach SWIPE(Command{"swipe", "left|right|up|down", &ReadSwipe});
const Teach DRAG(Command{"drag", "X1 Y1 X2 Y2 SECONDS", &ReadDrag});
const Teach KEY(Command{"key", "escape|left|right|up|down|h", &ReadKey});

}  // namespace
}  // namespace zemlin::drive
