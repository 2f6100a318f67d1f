/*
 * Carries calls to the Java plug-in and brings popup replies back. Plain questions are sent by
 * method name and answered at once. A popup is answered later: ShowNativePopup leaves it in the
 * Depository and sends Java its ticket number, and the reply text names that ticket so that
 * DeliverPopupReply can find the handler again. CreatePlugin must come first, since WhenCreated
 * connects the Java class.
 */
#include "net/device/DeviceUtilityAndroid.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/threads/Depository.h"
#include "net/device/NativeText.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr const char* TICKET_CONTEXT = "DeviceUtilityAndroid";

// Codes other than the two optional buttons count as the dismiss button, so 0 gives its label just
// as -2 does.
std::string LabelOf(const NativePopup& popup, int buttonCode) {
    switch (buttonCode) {
        case DeviceUtilityAndroid::ANDROID_BUTTON_POSITIVE:
            return popup.optionalButton1.value_or("");
        case DeviceUtilityAndroid::ANDROID_BUTTON_NEUTRAL:
            return popup.optionalButton2.value_or("");
        default:
            return popup.dismissButton;
    }
}

// For "12;-3" the pieces are "12" and "-3"; trimming leaves "3", negation gives -3, and the
// handler of ticket 12 gets the second optional label.
void DeliverPopupReply(const std::string& reply) {
    const std::vector<std::string> parts = Text::Split(reply, DeviceUtilityAndroid::PARAMETER_SEPARATOR);
    if (parts.size() != 2) {
        throw FormatError("A reply is a ticket and a button code.");
    }
    const std::string digit = Text::Trim(parts[1], " -");
    // A longer code is ignored without a log line, and the ticket isn't checked out.
    if (digit.size() > 1) {
        return;
    }
    // The trim removed any minus sign, so "-3" and "3" both become -3.
    const int buttonCode = -ParseNumber<int>(digit);
    if (const auto popup = Depository::CheckOut<NativePopup>(ParseNumber<int>(parts[0]))) {
        popup->onDismissed(LabelOf(*popup, buttonCode));
    }
}

}  // namespace

ENGINE_REGISTER(DeviceUtilityAndroid);

void DeviceUtilityAndroid::Describe(TypeBuilder<DeviceUtilityAndroid>& type) {
    // Ties the reply name to the private method, so the engine can call it by text.
    type.Base<Component>().Handler(POPUP_REPLY, &DeviceUtilityAndroid::_callback_alertViewDidDismissWithButtonIndex);
}

Ref<DeviceUtilityAndroid> DeviceUtilityAndroid::CreatePlugin() {
    return Scene::Create(CALLBACK_RECEIVER_NAME).Add<DeviceUtilityAndroid>();
}

void DeviceUtilityAndroid::WhenCreated() {
    _androidBridge = NativeObject(NATIVE_CLASS);
}

void DeviceUtilityAndroid::SetDeviceUtilityDebugEnabled(bool isEnabled) {
    _androidBridge.SetField("debugLogEnabled", isEnabled);
}

std::string DeviceUtilityAndroid::GetUserDataPath() {
    return AskPath("getUserDataPath", NO_USER_DATA_PATH);
}

std::string DeviceUtilityAndroid::GetCachePath() {
    return AskPath("getCachePath", NO_CACHE_PATH);
}

void DeviceUtilityAndroid::SetDeviceClipBoard(const std::string& text) {
    _androidBridge.Call("setDeviceClipBoard", {text});
}

void DeviceUtilityAndroid::ShowNativePopup(const NativePopup& popup) {
    // The handler stays on this side and Java sees just a number. Ticket 0 means that nobody waits
    // for an answer.
    const int ticket = popup.onDismissed ? Depository::CheckIn(popup, TICKET_CONTEXT) : 0;
    _androidBridge.Call("showNativePopup", {ticket, popup.title, popup.message, popup.dismissButton,
                                            TextOrNull(popup.optionalButton1), TextOrNull(popup.optionalButton2)});
}

void DeviceUtilityAndroid::_callback_alertViewDidDismissWithButtonIndex(const std::string& reply) {
    // The handler runs inside this block too, so a std::exception from it also ends here as a log
    // line.
    try {
        DeliverPopupReply(reply);
    } catch (const std::exception&) {
        QuexDebug::LogError("[DeviceUtilityAndroid] Malformed dialog callback message", this);
    }
}

std::string DeviceUtilityAndroid::AskText(std::string_view method) const {
    return TextOrEmpty(Ask(method));
}

// Treats an empty answer as a missing folder and throws with the given text.
std::string DeviceUtilityAndroid::AskPath(std::string_view method, const char* failure) const {
    const std::string path = AskText(method);
    return path.empty() ? throw InvalidOperationError(failure) : path;
}

}  // namespace zemlin
