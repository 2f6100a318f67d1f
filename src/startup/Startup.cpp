#include "startup/Startup.h"

#include <cstdlib>
#include <regex>

#include <fmt/core.h>

#include "data/globals/Globals.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoad.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Culture.h"
#include "engine/runtime/text/Text.h"
#include "net/device/DeviceHooks.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {

namespace {

constexpr std::string_view DATA_FOLDER_NAME = "zemlin-trekkers";
constexpr int SMALLEST_SIDE = 120;
constexpr int LARGEST_SIDE = 4096;

/// What `--backend` gives when it is not given: so that a configuration file can point the game at a server.
constexpr ConfigValue BACKEND_URL{"backend.url", ""};
/// The certificate that `--backend` trusts, for a server that signed its own.
constexpr ConfigValue BACKEND_CERTIFICATE{"backend.certificate", ""};

// The whole text has to match, and four digits at most keep `stoi` from overflowing. "540x960"
// passes; "100x960" matches but is below the smallest side, and "5000x960" is above the largest.
void SetScreenSize(const std::string& text) {
    std::smatch sides;
    const auto side = [&](int index) { return std::stoi(sides[index]); };
    const auto fits = [&](int index) { return side(index) >= SMALLEST_SIDE && side(index) <= LARGEST_SIDE; };
    // The match must come first: `fits` reads the groups that it fills.
    if (!std::regex_match(text, sides, std::regex(R"((\d{1,4})x(\d{1,4}))")) || !fits(1) || !fits(2)) {
        throw FormatError(
            fmt::format("'{}' is no size like 540x960, with sides from {} to {}.", text, SMALLEST_SIDE, LARGEST_SIDE));
    }
    Display::SetSize(side(1), side(2));
}

/// "de-DE", from that or from the desktop's "de_DE.UTF-8". Empty for anything else.
std::string ReadLocale(const std::string& text) {
    std::smatch parts;
    // For "de_DE.UTF-8" the groups are "de", "DE" and ".UTF-8", and the last is dropped. "C" and a
    // bare "de" don't match, as the region is required.
    if (!std::regex_match(text, parts, std::regex("([a-z]{2,3})[-_]([A-Z]{2})([.@].*)?"))) {
        return {};
    }
    return parts.str(1) + "-" + parts.str(2);
}

// What the user typed is refused if it can't be read, whereas the desktop's unreadable locale
// merely counts as none.
std::string CheckedLocale(const std::string& text) {
    const std::string locale = ReadLocale(text);
    return locale.empty() ? throw FormatError(fmt::format("'{}' is no locale like de-DE.", text)) : locale;
}

// The first variable that is set and not empty decides, even if it can't be read: with LC_ALL as
// "C" the answer is empty, whatever LANG says.
std::string DesktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return ReadLocale(value);
        }
    }
    return {};
}

// An empty locale keeps the one that `SystemFacts` already has. The culture is set in both cases,
// so that the two agree.
void SetLocale(const std::string& locale) {
    if (!locale.empty()) {
        SystemFacts::Current().locale = locale;
    }
    Culture::SetCurrent(SystemFacts::Current().locale);
}

void ChooseBackend(const std::string& backend) {
    if (backend == "none") {
        Web::SetReachability(Reachability::None);
    } else if (!backend.empty()) {
        try {
            Web::ForwardServedHosts(backend, BACKEND_CERTIFICATE.Get());
        } catch (const ArgumentError& error) {
            // The message gets the option's name in front, since the inner error knows nothing of
            // the command line.
            throw UsageError(fmt::format("--backend: {}", error.what()));
        }
    }
}

}  // namespace

// The lambdas keep `this`, so the object must neither move nor die before the options are parsed.
CommandLine Startup::MakeCommandLine(std::string description) {
    // clang-format off
    return {std::move(description), fmt::format("{} {}", TITLE, ZEMLIN_VERSION), {
        {"--data-dir", "DIR", "Where saves and settings are kept", [this](auto& path) { dataFolder = path; }},
        {"--config", "FILE", "A JSON file of server addresses, salts and keys", &Configuration::Load},
        {"--backend", "URL|none", "A server to play against, or no signal", [this](auto& url) { backend = url; }},
        {"--locale", "ll-RR", "The phone's language and region", [this](auto& name) { locale = CheckedLocale(name); }},
        {"--size", "WxH", "The screen in pixels (540x960)", &SetScreenSize},
    }};
    // clang-format on
}

void Startup::Prepare() const {
    // Checked before anything is changed, so that missing resources leave the data folder
    // unclaimed and no hook installed.
    if (!Resources::Exists("Scenes/" + firstScene)) {
        throw FileNotFoundError(fmt::format("The resources are missing: there is no scene '{}' in '{}'.", firstScene,
                                            Text::Join(Resources::SearchFolders(), "' or '")));
    }
    Globals::InstallHooks();
    // The configured address is read only now, after all options are parsed, so `--config` counts
    // wherever it stands on the command line. An address from `--backend` wins over it.
    ChooseBackend(backend.empty() ? BACKEND_URL.Get() : backend);
    Folders::ClaimData(dataFolder.empty() ? Folders::DefaultData(DATA_FOLDER_NAME) : dataFolder);
    SetLocale(locale.empty() ? DesktopLocale() : locale);
    SystemFacts::Current().applicationVersion = ZEMLIN_VERSION;
    DeviceStandIn::Install();
    InstallDeviceHooks();
    BackendStandIn::Install();
}

void Startup::OpenFirstScene() const {
    // `Prepare` has already found the scene to exist, so a failure here means that its contents
    // can't be used.
    if (!SceneLoad::Now(firstScene)) {
        throw IoError(fmt::format("The resources are damaged: the scene '{}' can't be opened.", firstScene));
    }
}

void Startup::DressWindow(Window& window) {
    if (const Ref<Texture> icon = Resources::Load<Texture>(ICON)) {
        window.SetIcon(icon->Pixels());
    }
}

}  // namespace zemlin
