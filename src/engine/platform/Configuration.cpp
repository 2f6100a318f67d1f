/*
 * Keeps a table of named texts behind one mutex, whose entries take precedence over the default
 * that each ConfigValue carries. Loading reads a file up to a size bound, parses it and flattens
 * nested groups into dotted names, all before the first entry goes into the table. Lookups copy
 * the text out under the lock, so what a caller holds does not change when the entry is set again.
 */
#include "engine/platform/Configuration.h"

#include <map>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/OpenFile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr int MAX_NESTING = 16;
/// Bytes. Addresses, salts and keys take a few kilobytes; without a bound, a device that never ends, such as
/// /dev/zero, would be read until the memory ran out.
constexpr std::size_t MAX_CONFIGURATION_BYTES = 1 << 20;
constexpr std::size_t BYTES_PER_MB = 1 << 20;

struct ConfigurationState {
    std::mutex mutex;
    Values values;
};

constinit FirstUse<ConfigurationState> state;

// Walks the groups depth first: {"a": {"b": 5, "c": "x"}} gives a.b the text 5 and a.c the text x.
void Flatten(const nlohmann::json& group, const std::string& prefix, int depth, Values& values) {
    for (const auto& [key, value] : group.items()) {
        const std::string name = prefix + key;
        // At depth 16 an object falls through to the error below, as arrays and null do at any
        // depth, so the recursion is bounded.
        if (value.is_object() && depth < MAX_NESTING) {
            Flatten(value, name + '.', depth + 1, values);
        } else if (value.is_string()) {
            values[name] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Only for numbers and booleans: on a string, dump would keep the quotes and escapes.
            values[name] = value.dump();
        } else {
            throw FormatError(fmt::format("'{}' must be a text, a number or a boolean", name));
        }
    }
}

std::string ReadBounded(const std::string& path) {
    OpenFile file(path, FileOpening::Read);
    // One byte more than is allowed tells a full file from one that is too long: exactly 1,048,576
    // bytes leave room for a last read that returns 0, while one more fills the buffer and ends
    // the loop.
    std::string text(MAX_CONFIGURATION_BYTES + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const std::size_t count =
            file.Read({reinterpret_cast<std::uint8_t*>(text.data()) + filled, text.size() - filled});
        if (count == 0) {
            text.resize(filled);
            return text;
        }
        filled += count;
    }
    throw FormatError(fmt::format("it is longer than {} MB", MAX_CONFIGURATION_BYTES / BYTES_PER_MB));
}

Values Parse(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the text, which may be a key.
        throw FormatError(fmt::format("it stops being JSON at byte {}", error.byte));
    } catch (const nlohmann::json::exception&) {
        throw FormatError("it holds a number that is out of range");
    }
    if (!root.is_object()) {
        throw FormatError("it must be a JSON object");
    }
    Values values;
    Flatten(root, "", 0, values);
    return values;
}

}  // namespace

std::string ConfigValue::Get() const {
    const std::lock_guard lock(state->mutex);
    const auto found = state->values.find(name);
    return found != state->values.end() ? found->second : std::string(defaultValue);
}

void Configuration::Load(const std::string& path) {
    try {
        // Parse has returned the complete table before the first Set, so a bad file is rejected
        // with no entry replaced. Entries that the file does not name stay as they were.
        for (auto& [name, value] : Parse(ReadBounded(path))) {
            Set(name, std::move(value));
        }
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("Cannot use the configuration '{}': {}.", path, error.what()));
    }
}

void Configuration::Set(std::string_view name, std::string value) {
    const std::lock_guard lock(state->mutex);
    state->values[std::string(name)] = std::move(value);
}

}  // namespace engine
