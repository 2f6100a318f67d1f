#include "ui/popups/PopupFixture.h"

#include "ui/UIScreenController.h"

namespace zemlin {

ShippedPopups::ShippedPopups() {
    Folders::SetData(data.Path());
    DeviceStandIn::Install();
    SaveManager::Init();
    Flurry::StartSession("KEY");
    Notifications::Init(true);
    // The interface's layers are this program's; everything that it loads after is the game's.
    controller = scene.Spawn<UIScreenController>("Interface");
    SearchShippedContentOnly();
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    scene.Step();
}

}  // namespace zemlin
