#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include "analytics/Flurry.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "net/device/notifications/Notifications.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/ScratchFolder.h"
#include "support/ShippedContent.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"

namespace zemlin {

class UIScreenController;

/// The interface of the game scene over a fresh save, with the game's own popup templates and texts, one frame on. A
/// test that drives the controller itself includes ui/UIScreenController.h.
struct ShippedPopups {
    ShippedPopups();

    /// Pushes the popup and answers its behaviour.
    template <class T>
    Ref<T> Push(const std::string& name) {
        Navigation::PushPopup(name);
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(name);
        return object ? object->Get<T>() : Ref<T>();
    }

    Ref<SceneObject> Cached(const std::string& name) const { return Navigation::GetScreenFromCache(name); }

    bool Shows(const std::string& name) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(name);
        return object && object->IsActive();
    }

    /// The text of a label at a path below the popup's body.
    std::string Text(const std::string& popup, const std::string& path) const {
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(popup);
        const Ref<Transform> found = object ? object->Node().Find("BGFill/" + path) : Ref<Transform>();
        const Ref<Label> label = found ? found->Owner().Get<Label>() : Ref<Label>();
        return label ? label->Text() : std::string("(none)");
    }

    const ScratchFolder data;
    TestScene scene;
    Ref<UIScreenController> controller;
};

/// Whether a label's wrapped lines are of about one length: none under half as long as the longest, so that no word
/// stands alone on a line of its own. One line always is.
inline bool LinesAreOfAboutOneLength(const Label& label) {
    std::size_t shortest = SIZE_MAX;
    std::size_t longest = 0;
    for (const auto line : std::views::split(label.FinalText(), '\n')) {
        const std::size_t letters = Unicode::ToUtf32(std::string_view(line.begin(), line.end())).size();
        shortest = std::min(shortest, letters);
        longest = std::max(longest, letters);
    }
    return shortest * 2 >= longest;
}

}  // namespace zemlin
