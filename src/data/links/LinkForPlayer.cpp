/*
 * Hands the address to Launcher and shows a native popup if the outcome is Unopened; every other
 * outcome counts as handled and returns without a message.
 */
#include "data/links/LinkForPlayer.h"

#include "data/texts/Strings.h"
#include "engine/platform/Launcher.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

void OpenLinkForPlayer(const std::string& url) {
    if (Launcher::OpenLink(url) != Launcher::LinkOutcome::Unopened) {
        return;
    }
    DeviceUtility::ShowNativePopup(Strings::Get("LINK_NOT_OPENED_TITLE"),
                                   Format(Strings::Get("LINK_NOT_OPENED_MESSAGE"), url), Strings::Get("OK"), nullptr);
}

}  // namespace zemlin
