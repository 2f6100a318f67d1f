/*
 * Answers device questions from the engine's system facts, folders and clipboard, and draws popups
 * itself with the debug GUI. ShowNativePopup only stores the popup; DrawPopup, subscribed to the
 * GUI event in WhenCreated, shows it until a button is pressed. The stored popup is the one piece
 * of state, and its presence also blocks a second one.
 */
#include "net/device/DeviceUtilitySimulated.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Folders.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/scene/HierarchyUtility.h"
#include "net/device/DeviceFacts.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr const char* DEFAULT_LOCALE = "en-US";
constexpr std::size_t LANGUAGE_LENGTH = 2;
// Two letters, a hyphen and two letters, as in "en-US".
constexpr std::size_t LANGUAGE_AND_REGION_LENGTH = 5;
constexpr std::size_t VERSION_COMPONENTS = 4;
constexpr float BUTTON_HEIGHT = 100;  ///< Pixels.

}  // namespace

ENGINE_REGISTER(DeviceUtilitySimulated);

void DeviceUtilitySimulated::Describe(TypeBuilder<DeviceUtilitySimulated>& type) {
    type.Base<Component>();
}

Ref<DeviceUtilitySimulated> DeviceUtilitySimulated::CreatePlugin() {
    // Reusing the component keeps a repeated Init from adding a second one, and a popup that is on
    // screen survives.
    if (const auto existing = Scene::FindFirst<DeviceUtilitySimulated>()) {
        return existing;
    }
    SceneObject& receiver = Scene::Create(CALLBACK_RECEIVER_NAME);
    HierarchyUtility::ReparentByHierarchyPathType(receiver.Node(), HierarchyPathType::DynamicManagers, Vec3());
    HierarchyUtility::SetAsLastSibling(receiver.Node());
    return receiver.Add<DeviceUtilitySimulated>();
}

void DeviceUtilitySimulated::WhenCreated() {
    DebugGui::OnGui().Add(this, &DeviceUtilitySimulated::DrawPopup);
}

std::string DeviceUtilitySimulated::GetUserDataPath() {
    return Folders::Data();
}

std::string DeviceUtilitySimulated::GetCachePath() {
    return Folders::Cache();
}

std::string DeviceUtilitySimulated::GetDeviceIdentifier() {
    return SystemFacts::Current().deviceId;
}

std::string DeviceUtilitySimulated::GetBundleVersion() {
    return SystemFacts::Current().applicationVersion;
}

std::string DeviceUtilitySimulated::GetBundleIdentifier() {
    return SystemFacts::Current().applicationId;
}

// Reduces the name to a two-letter language with an optional two-letter region. "en-US" stays
// whole and "de" stays "de"; "zh-Hans-CN" is ten characters long, so it becomes "zh"; "fil-PH" has
// a three-letter language and becomes "en-US".
std::string DeviceUtilitySimulated::GetLocale() {
    const std::string name = GetUnfilteredLocale();
    const std::string language = name.substr(0, name.find('-'));
    if (language.size() != LANGUAGE_LENGTH) {
        return DEFAULT_LOCALE;
    }
    return name.size() == LANGUAGE_AND_REGION_LENGTH ? name : language;
}

std::string DeviceUtilitySimulated::GetUnfilteredLocale() {
    const std::string& name = SystemFacts::Current().locale;
    // GetLocale builds on this, so it doesn't have to deal with an empty name.
    return name.empty() ? DEFAULT_LOCALE : name;
}

std::string DeviceUtilitySimulated::GetOSVersion() {
    std::vector<std::string> components = Text::Split(SystemVersionNumber(), '.', EmptyPieces::Drop);
    components.resize(VERSION_COMPONENTS, "0");
    return Text::Join(components, ".");
}

std::string DeviceUtilitySimulated::GetOSIdentifier() {
    switch (PlatformManager::Get()) {
        case PlatformKind::MacEditor:
            return "osx";
        case PlatformKind::WindowsEditor:
            return "windows";
        case PlatformKind::iOS:
            return "ios";
        case PlatformKind::Android:
            return "android";
        default:
            return "other";
    }
}

void DeviceUtilitySimulated::SetDeviceClipBoard(const std::string& text) {
    Clipboard::SetText(text);
}

bool DeviceUtilitySimulated::IsTablet() {
    // A screen of exactly 6.5 inches counts as a tablet.
    return ScreenInches() >= MINIMUM_INCHES_REQUIRED_FOR_TABLET;
}

void DeviceUtilitySimulated::ShowNativePopup(const NativePopup& popup) {
    // One popup at a time: a second is logged and dropped, and its handler doesn't run.
    if (_showingPopup) {
        QuexDebug::LogError("[DeviceUtilitySimulated] Already showing popup", this);
        return;
    }
    _showingPopup = popup;
}

void DeviceUtilitySimulated::DrawPopup() {
    if (!_showingPopup) {
        return;
    }
    const NativePopup popup = *_showingPopup;  // A button closes the original.
    // Spans the whole display. The early return stands before this line, so each BeginArea meets
    // its End.
    DebugGui::BeginArea(Rect(0, 0, Display::Width(), Display::Height()), "Native Popup", GuiStyle::Box);
    DebugGui::Label(popup.title);
    DebugGui::Label(popup.message);
    // The dismiss button comes first, then the second optional label, then the first. The dismiss
    // label is wrapped in an optional so that the list has one type; absent labels get no button.
    for (const auto& label : {std::optional(popup.dismissButton), popup.optionalButton2, popup.optionalButton1}) {
        if (label && DebugGui::Button(*label, {.height = BUTTON_HEIGHT})) {
            popup.onDismissed(*label);
            _showingPopup.reset();
        }
    }
    DebugGui::End();
}

}  // namespace zemlin
