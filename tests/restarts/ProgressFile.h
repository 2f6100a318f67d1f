#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/text/Numbers.h"
#include "support/ChildProgram.h"

namespace engine {

/// The player's progress file in a data folder, as a path inside it: "Save/cloud" followed by the tag of the account
/// that the game last moved the save to, which its preferences keep; before any sign-in, "Save/cloud" alone.
inline std::string ProgressFileOf(const std::string& dataFolder) {
    const std::string preferences = Paths::Combine(dataFolder, "preferences.json");
    const std::regex lastTag(R"re("CloudSaveLastUsedTarvoTag"\s*:\s*"([0-9A-Za-z]*)")re");
    std::smatch found;
    const std::string text = Files::Exists(preferences) ? Files::ReadText(preferences) : "";
    return "Save/cloud" + (std::regex_search(text, found, lastTag) ? found[1].str() : "");
}

/// Whether the file is one whole frame whose checksum holds, as a finished save leaves it: 4 bytes that give the
/// checksum's length, 20, the SHA-1 of the payload, 4 bytes that give the payload's length, and the payload.
inline bool HoldsAWholeSave(const std::string& path) {
    constexpr std::size_t CHECKSUM_LENGTH = 20;
    constexpr std::size_t HEADER_LENGTH = 4 + CHECKSUM_LENGTH + 4;
    const Bytes file = Files::Read(path);
    const auto lengthAt = [&](std::size_t at) {
        std::uint32_t length = 0;
        std::memcpy(&length, &file[at], sizeof length);
        return std::size_t(length);
    };
    if (file.size() < HEADER_LENGTH || lengthAt(0) != CHECKSUM_LENGTH ||
        lengthAt(4 + CHECKSUM_LENGTH) != file.size() - HEADER_LENGTH) {
        return false;
    }
    const Bytes digest = Digest::Of(DigestKind::Sha1, ByteView(file).subspan(HEADER_LENGTH));
    return std::ranges::equal(digest, ByteView(file).subspan(4, CHECKSUM_LENGTH));
}

/// The kills that KILLS asks for, scripts/long-tests' long form, or else the short form's.
inline int KillsToMake(int shortForm) {
    const char* kills = std::getenv("KILLS");
    return kills ? TryParseNumber<int>(kills).value_or(shortForm) : shortForm;
}

/// The seed of the kills' moments that KILL_SEED gives, 1 unless it does.
inline unsigned KillSeed() {
    const char* seed = std::getenv("KILL_SEED");
    return seed ? TryParseNumber<unsigned>(seed).value_or(1) : 1;
}

/// Kills the game once it has played for that many milliseconds, unless it ended first.
inline void KillAfter(const ChildProgram& game, int lifetimeMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
    while (std::chrono::steady_clock::now() < deadline && !game.HasEnded()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    game.Signal(SIGKILL);
}

}  // namespace engine
