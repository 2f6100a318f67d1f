/*
 * Keeps the preferences in a map in memory, guarded by one mutex, and stores them as a JSON
 * object. Building the store asks for the data folder, so one must have been chosen before the
 * first use. Setting and deleting change only the map and mark it as changed; nothing reaches the
 * disk until Flush.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

using Preference = std::variant<int, std::string>;
using Values = std::map<std::string, Preference, std::less<>>;

constexpr std::string_view FILE_NAME = "preferences.json";
constexpr const char* DAMAGED_SUFFIX = ".damaged";

// Gives a complete map or throws, so one bad entry rejects the whole file and the store's own map
// is left untouched.
Values Parse(const std::string& text) {
    // Without exceptions, malformed text gives a discarded value. That is no object either, so the
    // one test below catches both cases.
    const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        throw FormatError("The file is not a JSON object.");
    }
    Values values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            // Only a number that fits an int gets here. 3000000000 would turn into a different
            // int, so the comparison fails and the file counts as damaged.
            values[key] = value.get<int>();
        } else {
            throw FormatError(fmt::format("'{}' is neither a text nor an integer.", key));
        }
    }
    return values;
}

std::string Print(const Values& values) {
    auto root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        root[key] = std::visit([](const auto& content) { return nlohmann::json(content); }, value);
    }
    // By default dump throws on text that is not valid UTF-8. Here the bad bytes are written as
    // replacement characters, so that one such text can't block saving the rest.
    return root.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

struct PreferenceStore {
    std::recursive_mutex mutex;  ///< Recursive, because a console listener may look at a preference.
    std::string path = Paths::Combine(Folders::Data(), FILE_NAME);
    Values values;
    // Cleared only after a successful write, which is what makes a later Flush try again.
    bool hasChanged = false;

    void Initialize() {
        try {
            if (Files::Exists(path)) {
                values = Parse(Files::ReadText(path));
            }
        } catch (const Error& error) {
            // Any engine error ends here, a failed read as well as bad content, and the map stays
            // empty.
            Console::Warning(fmt::format("Setting the damaged '{}' aside. {}", path, error.what()));
            SetAside();
        }
    }

    void SetAside() const {
        try {
            // Moving the file keeps its content from being overwritten by the next flush. An
            // earlier file with the suffix is replaced.
            Files::MoveOver(path, path + DAMAGED_SUFFIX);
        } catch (const IoError& error) {
            Console::Warning(error.what());
        }
    }
};

constinit FirstUse<PreferenceStore> store;

template <class T>
std::optional<T> Find(std::string_view key) {
    const std::lock_guard lock(store->mutex);
    const auto found = store->values.find(key);
    // get_if gives null when the key holds the other kind, so that case looks the same as a
    // missing key. The value is copied while the lock is held, and no reference into the map gets
    // out.
    const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

void Store(std::string_view key, const Preference& value) {
    const std::lock_guard lock(store->mutex);
    // A new entry starts as the integer 0. Storing 0 under a new key would therefore look like no
    // change, which is why isNew is tested too.
    const auto [entry, isNew] = store->values.try_emplace(std::string(key));
    store->hasChanged |= isNew || entry->second != value;
    entry->second = value;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    const std::lock_guard lock(store->mutex);
    return store->values.contains(key);
}

std::string Preferences::Text(std::string_view key, std::string_view fallback) {
    return Find<std::string>(key).value_or(std::string(fallback));
}

int Preferences::Integer(std::string_view key, int fallback) {
    return Find<int>(key).value_or(fallback);
}

void Preferences::SetText(std::string_view key, std::string value) {
    Store(key, std::move(value));
}

void Preferences::SetInteger(std::string_view key, int value) {
    Store(key, value);
}

void Preferences::Delete(std::string_view key) {
    const std::lock_guard lock(store->mutex);
    store->hasChanged |= store->values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    const std::lock_guard lock(store->mutex);
    store->hasChanged |= !store->values.empty();
    store->values.clear();
}

void Preferences::Flush() {
    // A store that was never used has no changes, and touching it here would create it and read
    // the file for nothing.
    if (!store.Exists()) {
        return;
    }
    const std::lock_guard lock(store->mutex);
    if (!store->hasChanged) {
        return;
    }
    try {
        // The lock is held during the write, so no other thread can make a change between printing
        // the values and clearing the flag.
        Files::WriteAtomically(store->path, AsBytes(Print(store->values)));
        store->hasChanged = false;
    } catch (const IoError& error) {
        Console::Exception(error);
    }
}

}  // namespace engine
