#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The fields of a URL-encoded form or of a query, in order. A name may repeat.
struct WebForm {
    struct Field {
        std::string name;
        std::string value;
    };

    static WebForm Decode(std::string_view text);
    std::string Encode() const;

    void Add(std::string name, std::string value) { fields.push_back({std::move(name), std::move(value)}); }
    /// The first value of that name.
    std::optional<std::string> Find(std::string_view name) const;

    std::vector<Field> fields;
};

}  // namespace engine
