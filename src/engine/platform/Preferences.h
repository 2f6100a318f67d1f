#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A small store of texts and integers by key, kept in the data folder. Usable from any thread.
///
/// It is read on first use; a damaged file is set aside and the store starts empty. A key holds one value, and asking
/// for the other kind gives the fallback.
class Preferences {
public:
    static bool Has(std::string_view key);
    static std::string Text(std::string_view key, std::string_view fallback = {});
    static int Integer(std::string_view key, int fallback = 0);

    static void SetText(std::string_view key, std::string value);
    static void SetInteger(std::string_view key, int value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes the changes, if there are any, atomically. A failure is logged, and the next flush tries again.
    static void Flush();
};

}  // namespace engine
