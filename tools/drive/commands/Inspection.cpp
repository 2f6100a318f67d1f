// The commands that show what is there.

#include <fmt/core.h>

#include "drive/Driver.h"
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

Action ReadButtons(Words&) {
    return [](Driver&) {
        for (const Ref<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
            const SceneObject& object = collider->Owner();
            if (const auto pixel = PixelOf(object); pixel && collider->Enabled() && TakesTouchAt(object, *pixel)) {
                fmt::print("{}\n", object.Path());
            }
        }
    };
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

Action ReadScreenshot(Words& words) {
    return [path = Paths::Full(words.Take())](Driver& driver) {
        Files::CreateFolder(Paths::Parent(path));
        Files::Write(path, driver.Screenshot().EncodePng());
    };
}

const Teach TREE(Command{"tree", "[OBJECT]", &ReadTree});
const Teach BUTTONS(Command{"buttons", "", &ReadButtons});
const Teach LABELS(Command{"labels", "", &ReadLabels});
const Teach SCREENSHOT(Command{"screenshot", "FILE", &ReadScreenshot});

}  // namespace
}  // namespace zemlin::drive
