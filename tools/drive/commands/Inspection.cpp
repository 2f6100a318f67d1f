// The commands that show what is there.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Pictures.h"
#include "drive/Sight.h"
#include "drive/Vocabulary.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace zemlin::drive {
namespace {

constexpr int INDENT = 2;

std::string DescribeComponents(const SceneObject& object) {
    std::vector<std::string> names;
    for (const Component* component : object.Components()) {
        if (component != &object.Node()) {
            names.push_back(Type::Of(*component).Name() + (component->Enabled() ? "" : " (disabled)"));
        }
    }
    return names.empty() ? "" : fmt::format(" [{}]", Text::Join(names, ", "));
}

void PrintTree(const SceneObject& object, int depth) {
    fmt::print("{}{}{}{}\n", std::string(depth * INDENT, ' '), object.Name(), object.ActiveSelf() ? "" : " (inactive)",
               DescribeComponents(object));
    for (const Transform* child : object.Node().Children()) {
        PrintTree(child->Owner(), depth + 1);
    }
}

Action ReadTree(Words& words) {
    if (words.Left() > 0) {
        return [path = words.Take()](Driver&) { PrintTree(Driver::Find(path), 0); };
    }
    return [](Driver&) {
        for (const Transform* root : Scene::Roots()) {
            PrintTree(root->Owner(), 0);
        }
    };
}

/// The objects that a tap would reach now, in the scene's order.
std::vector<const SceneObject*> Tappable() {
    std::vector<const SceneObject*> found;
    for (const Ref<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
        const SceneObject& object = collider->Owner();
        if (const auto pixel = PixelOf(object); pixel && collider->Enabled() && ClicksAt(object, *pixel)) {
            found.push_back(&object);
        }
    }
    return found;
}

Action ReadButtons(Words&) {
    return [](Driver&) {
        for (const SceneObject* object : Tappable()) {
            fmt::print("{}\n", object->Path());
        }
    };
}

/// The names of what a tap would reach, joined by commas, such as `PlayButton,Score`; `none` when nothing would.
Reading TappableNames() {
    std::vector<std::string> names;
    for (const SceneObject* object : Tappable()) {
        names.push_back(object->Name());
    }
    return Reading(names.empty() ? std::string("none") : Text::Join(names, ","));
}

/// Whether a tap would reach an object of that name, or at the end of that path, now.
Reading IsTappable(const std::string& path) {
    const std::vector<const SceneObject*> found = Tappable();
    return Reading(std::ranges::any_of(found, [&](const SceneObject* object) {
        const std::string full = object->Path();
        return full == path || full.ends_with("/" + path);
    }));
}

Action ReadLabels(Words&) {
    return [](Driver&) {
        for (const Ref<Label>& label : Scene::FindAll<Label>()) {
            if (IsSeen(*label) && !label->Text().empty()) {
                fmt::print("{}: {}{}\n", label->Owner().Path(), Text::Replace(label->ReadableText(), "\n", " | "),
                           label->IsCutShort() ? " (cut short)" : "");
            }
        }
    };
}

constexpr int RECORDING_RATE = 15;  ///< Frames a second of an animation, unless the script says.

/// A PNG, or a smaller WebP for a name that ends in `.webp`.
Action ReadScreenshot(Words& words) {
    return [path = Paths::Full(words.Take())](Driver& driver) {
        const Image picture = driver.Screenshot();
        Files::CreateFolder(Paths::Parent(path));
        Files::Write(path, path.ends_with(".webp") ? EncodeWebp(picture) : picture.EncodePng());
    };
}

/// `record FILE [FPS]` starts an animation in the WebP format; `record end`, or the end of the script, writes it.
Action ReadRecord(Words& words) {
    const std::string path = words.Take();
    if (path == "end") {
        return [](Driver& driver) { fmt::print("record.frames={}\n", driver.StopFilming()); };
    }
    const int rate = words.Left() > 0 ? words.TakeWhole("A frame rate", 1) : RECORDING_RATE;
    return [path = Paths::Full(path), rate](Driver& driver) { driver.StartFilming(path, rate); };
}

const Teach TREE(Command{"tree", "[OBJECT]", &ReadTree});
const Teach BUTTONS(Command{"buttons", "", &ReadButtons});
const Teach LABELS(Command{"labels", "", &ReadLabels});
const Teach TAPPABLE(Probe{"tappable", &TappableNames});
const Teach TAPPABLE_ONE(ProbeFamily{"tappable.", &IsTappable});
const Teach SCREENSHOT(Command{"screenshot", "FILE", &ReadScreenshot});
const Teach RECORD(Command{"record", "FILE [FPS] | end", &ReadRecord});

}  // namespace
}  // namespace zemlin::drive
