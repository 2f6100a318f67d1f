// Runs the game in another theme without editing content: the game scene's theme manager gets that theme before any
// of the scene's objects starts, so that the ground that is joined and the first stretch that is laid are that
// theme's, just as the scene's own line would give them; and the menu's backdrop of that theme replaces the scene's
// once it has opened, before its first frame.

#include <string>

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin::drive {
namespace {

/// Where a theme keeps the backdrop that the menu's camera sees behind the start, in the order tried.
constexpr const char* BACKDROP_PATHS[] = {"Themes/{}/MenuBackdrop", "Themes/{}/City/MenuBackdrop"};
constexpr const char* BACKDROP_NAME = "MenuBackdrop";

std::string& ChosenTheme() {
    static std::string name;
    return name;
}

Ref<SceneObject> BackdropOf(const std::string& theme) {
    for (const char* path : BACKDROP_PATHS) {
        if (const Ref<SceneObject> backdrop = Resources::Load<SceneObject>(fmt::format(fmt::runtime(path), theme))) {
            return backdrop;
        }
    }
    return nullptr;
}

bool IsGameScene(const std::string& scene) {
    return scene.find("Merge") != std::string::npos;
}

void AssignTheme(const std::string& scene) {
    const Ref<ThemeManager> manager = Scene::FindFirst<ThemeManager>();
    if (!IsGameScene(scene) || !manager) {
        return;
    }
    Ref<Theme> theme = Resources::Load<Theme>("Themes/" + ChosenTheme());
    const Member* field = TypeOf<ThemeManager>().FindMember("_theme");
    if (!field) {
        throw Error("The theme manager no longer describes the theme that the scene assigns it.");
    }
    field->Set(TypedPointer::To(*manager), TypedPointer::To(theme));
}

void ReplaceBackdrop(const std::string& scene) {
    if (!IsGameScene(scene)) {
        return;
    }
    if (const Ref<SceneObject> backdrop = BackdropOf(ChosenTheme())) {
        if (const Ref<SceneObject> old = Scene::Find(BACKDROP_NAME)) {
            DestroyNow(old);
        }
        Instantiate(backdrop)->SetName(BACKDROP_NAME);
    }
}

void ChooseTheme(const std::string& name) {
    if (!Resources::Load<Theme>("Themes/" + name)) {
        throw FormatError(fmt::format("There is no theme '{}': its resource would be Themes/{}.", name, name));
    }
    ChosenTheme() = name;
    Scene::OnBuilt.Add(&AssignTheme);
    Scene::OnLoaded.Add(&ReplaceBackdrop);
}

const Teach THEME(SetUpOption{"--theme", "NAME",
                              "Runs the game in the theme Themes/NAME, as if the game scene named it", &ChooseTheme});

}  // namespace
}  // namespace zemlin::drive
