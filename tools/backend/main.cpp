// zemlin-backend: the game's servers, as the stand-in inside the game answers them, over real HTTPS on this machine.

#include <csignal>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "HttpsFront.h"
#include "ServerCertificate.h"
#include "data/globals/Globals.h"
#include "engine/app/CommandLine.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/text/Numbers.h"
#include "standin/backend/BackendStandIn.h"

namespace zemlin::backend {
namespace {

using namespace engine;

constexpr int DEFAULT_PORT = 8443;
constexpr int HIGHEST_PORT = 65535;
constexpr const char* GAME_CONFIGURATION = "game.json";

struct Options {
    bool Read(int argc, const char* const* argv) {
        // clang-format off
        const CommandLine line{"Serves the game's backend over HTTPS on 127.0.0.1, under a certificate of its own.",
                               "zemlin-backend", {
            {"--data-dir", "DIR", "Where its accounts and its certificate are kept", [this](auto& path) { dataFolder = path; }},
            {"--port", "N", fmt::format("0 for any free one ({})", DEFAULT_PORT), [this](auto& text) { port = ReadPort(text); }},
            {"--config", "FILE", "A JSON file of salts and keys, as the game takes it", &Configuration::Load},
            {"--setting", "KEY=VALUE", "Replaces or adds a line of the settings that it serves",
                [this](auto& line) { settings.push_back(line); }},
            {"--delay", "SECONDS", "Waits that long before each answer",
                [this](auto& text) { misbehaviour.delaySeconds = ParseNumber<double>(text); }},
            {"--misbehave", "FAULT", "Spoils every answer: cut, garbage, wrong-types, huge, not-found, endless or gzip-bomb",
                [this](auto& name) { misbehaviour.fault = Misbehaviour::ParseFault(name); }},
            {"--misbehave-only", "TEXT", "Serves badly only the requests whose host and path hold the text (repeatable)",
                [this](auto& text) { misbehaviour.only.push_back(text); }},
        }};
        // clang-format on
        return line.Read(argc, argv);
    }

    static int ReadPort(const std::string& text) {
        const int port = ParseNumber<int>(text);
        if (port < 0 || port > HIGHEST_PORT) {
            throw ArgumentRangeError(fmt::format("{} is no port from 0 to {}.", port, HIGHEST_PORT));
        }
        return port;
    }

    std::string dataFolder;
    int port = DEFAULT_PORT;
    std::vector<std::string> settings;
    Misbehaviour misbehaviour;
};

void AddSettings(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw UsageError(fmt::format("--setting: '{}' is not KEY=VALUE.", line));
        }
        try {
            BackendStandIn::SetSetting(line.substr(0, equals), line.substr(equals + 1));
        } catch (const ArgumentError& error) {
            throw UsageError(fmt::format("--setting: {}", error.what()));
        }
    }
}

/// What a game needs to play against this server: `--config` with this file.
std::string WriteGameConfiguration(const HttpsFront& front, const ServerCertificate& certificate) {
    const std::string path = Paths::Combine(Folders::Data(), GAME_CONFIGURATION);
    const nlohmann::json configuration = {
        {"backend", {{"url", front.Url()}, {"certificate", Paths::Full(certificate.certificateFile)}}}};
    Files::WriteAtomically(path, AsBytes(configuration.dump(2) + "\n"));
    return path;
}

/// Until Ctrl+C or a termination. The signals are blocked before any thread starts, so that all of them reach this.
sigset_t BlockQuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const Options& options) {
    const sigset_t quitSignals = BlockQuitSignals();
    Folders::ClaimData(options.dataFolder.empty() ? Folders::DefaultData("zemlin-backend") : options.dataFolder);
    Globals::InstallHooks();
    BackendStandIn::Install();
    AddSettings(options.settings);

    const ServerCertificate certificate = ServerCertificate::In(Folders::Data());
    HttpsFront front(certificate, options.port, options.misbehaviour);
    const std::string configuration = WriteGameConfiguration(front, certificate);
    front.Start();
    fmt::print(
        "Serving the backend at {} until Ctrl+C. To play against it:\n"
        "    ./run --config {}\n"
        "That file names this server and the certificate to trust, {}.\n",
        front.Url(), configuration, certificate.certificateFile);
    std::fflush(stdout);

    int received = 0;
    sigwait(&quitSignals, &received);
    front.Stop();
    return 0;
}

}  // namespace
}  // namespace zemlin::backend

int main(int argc, char** argv) {
    using namespace zemlin::backend;
    return engine::RunProgram("zemlin-backend", [&] {
        Options options;
        return options.Read(argc, argv) ? Serve(options) : 0;
    });
}
