#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Paths.h"
#include "engine/runtime/Bytes.h"
#include "net/device/DeviceUtility.h"
#include "save/migration/PlayerInfoMigrator.h"
#include "storage/files/FileUtil.h"

namespace zemlin {

/// Bytes as the previous version of the game wrote them, put together by hand, so that the readers are held to the
/// format and not to our own writer.
class LegacyBytes {
public:
    LegacyBytes& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    // Goes through unsigned so that a negative value keeps its bit pattern: -1 becomes four bytes
    // of FF.
    LegacyBytes& Int32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    LegacyBytes& Int64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    /// Its length in seven bits a byte, the lowest first, then its bytes.
    LegacyBytes& Text(std::string_view text) {
        // A length of 200 gives 0xC8, its low seven bits 0x48 plus 0x80 as more follows, and then
        // 200 >> 7 = 1 as 0x01. The exit test comes after the write, so an empty text still gets
        // its one zero byte.
        for (std::size_t length = text.size();; length >>= 7) {
            Byte(static_cast<std::uint8_t>(length & 0x7F) | (length >= 0x80 ? 0x80 : 0));
            if (length < 0x80) {
                break;
            }
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    Bytes bytes;

private:
    LegacyBytes& Little(std::uint64_t value, int count) {
        // For example, 500 in four bytes is F4 01 00 00.
        for (int index = 0; index < count; ++index) {
            Byte(static_cast<std::uint8_t>(value >> (8 * index)));
        }
        return *this;
    }
};

using LegacyTexts = std::vector<std::pair<std::string, std::string>>;
using LegacyAmounts = std::vector<std::pair<std::string, std::int32_t>>;

// Both tables are written even when empty, as a count of 0. The single text AmountOfCoins = 500
// gives 4 + 4 + 14 + 4 + 4 + 4 = 34 bytes.
inline Bytes PlayerDataPayload(const LegacyTexts& main, const LegacyAmounts& amounts = {},
                               const LegacyAmounts& tiers = {}) {
    LegacyBytes payload;
    payload.Int32(1).Int32(static_cast<std::int32_t>(main.size()));
    for (const auto& [key, value] : main) {
        payload.Text(key).Text(value);
    }
    // Nothing in the bytes names the tables, so their order alone tells amounts from tiers.
    for (const LegacyAmounts* table : {&amounts, &tiers}) {
        payload.Int32(static_cast<std::int32_t>(table->size()));
        for (const auto& [key, amount] : *table) {
            payload.Text(key).Int32(amount);
        }
    }
    return payload.bytes;
}

inline std::string LegacyPath(std::string_view name) {
    return engine::Paths::Combine(DeviceUtility::GetUserDataPath(), name);
}

/// In the slots that the old game used.
inline void WritePlayerData(const LegacyTexts& main, const LegacyAmounts& amounts = {},
                            const LegacyAmounts& tiers = {}) {
    FileUtil::Save(LegacyPath(PlayerInfoMigrator::PLAYERDATA_FILE), PlayerDataPayload(main, amounts, tiers),
                   PlayerInfoMigrator::PLAYERDATA_SALT.Get(), 0, FileUtil::TO_THE_END, {1, 5});
}

// The text is stored unparsed, so it need not be valid JSON.
inline void WriteLegacyJson(std::string_view name, std::string_view json, std::string_view salt) {
    FileUtil::Save(LegacyPath(name), AsBytes(json), salt);
}

}  // namespace zemlin
