#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Headers in the order in which they were first set. Names compare without regard to case.
class WebHeaders {
public:
    struct Header {
        std::string name;
        std::string value;
    };

    WebHeaders() = default;
    WebHeaders(std::initializer_list<Header> headers);

    std::optional<std::string> Find(std::string_view name) const;

    void Set(std::string_view name, std::string value);
    /// A name that is there already gets the value after its own and a comma.
    void Add(std::string_view name, std::string_view value);
    void Remove(std::string_view name);

    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    std::vector<Header> _headers;
};

}  // namespace engine
