#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/DateTime.h"
#include "net/http/message/ContentType.h"

namespace zemlin {

class ByteReader;
class ByteWriter;

/// The headers of a request or a response, in the order in which their names were first stored. Names ignore letter
/// case and are stored in their usual spelling. Each has a list of values, which reads as one text joined by ", ".
class Headers {
public:
    using Pair = std::pair<std::string, std::string>;
    using Values = std::vector<std::string>;
    using Dictionary = std::vector<std::pair<std::string, Values>>;

    /// "content-type" becomes "Content-Type", and "etag" "ETag".
    static std::string NicifyName(std::string_view name);
    /// Whether the first letter and each one after a hyphen are upper case, and no other.
    static bool IsNameNice(std::string_view name);

    std::string operator[](std::string_view name) const { return Get(name); }
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    std::int64_t Get(std::string_view name, std::int64_t fallback) const;
    /// Reads an RFC 1123 date or, if allowed, a number of seconds from now.
    std::optional<DateTime> Get(std::string_view name, std::optional<DateTime> fallback,
                                bool allowDeltaTimeSeconds) const;
    DateTime Get(std::string_view name, DateTime fallback, bool allowDeltaTimeSeconds) const;
    /// Valid until the headers change.
    std::span<const std::string> GetAll(std::string_view name) const;

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Of values, not names.
    int Count() const;
    ContentType contentType() const { return ContentType(Get("Content-Type")); }

    // These split a value at its commas. A date is written in UTC, in the form of RFC 1123.
    Headers& Add(std::string_view name, const auto& value) { return AddText(name, ValueText(value)); }
    Headers& Add(const Pair& header) { return AddText(header.first, header.second); }
    Headers& AddAll(const std::vector<Pair>& headers);
    Headers& Set(std::string_view name, const auto& value) { return SetText(name, ValueText(value)); }

    // These take each value as it is.
    Headers& SetAll(std::string_view name, Values values);
    Headers& SetAll(const Dictionary& headers);
    Headers& SetAll(const std::vector<Pair>& headers);

    void Remove(std::string_view name);
    void Clear() { _headers.clear(); }

    /// A value that held a comma reads back as several.
    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    /// Each name with its joined values.
    std::vector<Pair> GetEnumerator() const;
    Dictionary& GetInternalDictionary() { return _headers; }
    /// A line for each name.
    std::string ToString() const;

private:
    static std::string ValueText(const auto& value) { return ToText(value); }
    static std::string ValueText(const DateTime& date) { return date.ToUtc().ToString("R"); }

    Headers& AddText(std::string_view name, std::string_view text);
    Headers& SetText(std::string_view name, std::string_view text);
    const Values* Find(std::string_view name) const;
    Values& FindOrCreate(std::string_view name);

    Dictionary _headers;
};

}  // namespace zemlin
