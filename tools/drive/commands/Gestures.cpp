// What a player's hands do.

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace zemlin::drive {
namespace {

constexpr Vec2 MIDDLE{0.5f, 0.5f};

const struct {
    std::string_view name;
    Vec2 direction;
} SWIPES[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};

const struct {
    std::string_view name;
    KeyboardKey key;
} KEYS[] = {{"escape", KeyboardKey::Escape}, {"left", KeyboardKey::Left}, {"right", KeyboardKey::Right},
            {"up", KeyboardKey::Up},         {"down", KeyboardKey::Down}, {"h", KeyboardKey::H}};

/// The middle of its collider, or else its origin, as a fraction of the screen.
Vec2 PlaceToTap(const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    const Vec3 middle = collider ? collider->WorldBounds().centre : object.Node().Position();
    if (const Ref<Camera> camera = Camera::ForLayer(object.Layer())) {
        const Vec3 pixel = camera->WorldToScreen(middle);
        const Vec2 point = Vec2(pixel) / Display::Size();
        if (Rect{0, 0, 1, 1}.Contains(point) && pixel.z >= camera->NearPlane()) {
            return point;
        }
    }
    throw ScriptFailure(fmt::format("'{}' is not on the screen.", object.Path()));
}

Action ReadTap(Words& words) {
    if (words.Left() > 1) {
        return [point = words.TakePoint()](Driver& driver) { driver.Tap(point); };
    }
    // TODO(widgets): fail if something else would get the touch.
    return [path = words.Take()](Driver& driver) { driver.Tap(PlaceToTap(Driver::Find(path))); };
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
