#include "net/http/message/Headers.h"

#include <algorithm>

#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/WallClock.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

constexpr std::string_view NICE_NAME_EXCEPTIONS[] = {"ETag", "P3P", "Content-MD5", "WWW-Authenticate", "TE"};
constexpr std::string_view VALUE_SEPARATOR = ", ";

std::string Capitalized(std::string_view name) {
    std::string capitalized;
    char32_t previous = '-';
    for (const char32_t character : Unicode::ToUtf32(name)) {
        Unicode::Append(capitalized, previous == '-' ? Text::ToUpper(character) : Text::ToLower(character));
        previous = character;
    }
    return capitalized;
}

/// The number is a server's, and may reach beyond the calendar.
DateTime SecondsFromNow(std::int64_t seconds) {
    const DateTime now = WallClock::Utc();
    const DateTime last = DateTime::Max().WithKind(DateKind::Utc);
    const bool fits = seconds < (last - now).Ticks() / Duration::TICKS_PER_SECOND;
    return fits ? now + Duration::OfTicks(seconds * Duration::TICKS_PER_SECOND) : last;
}

}  // namespace

std::string Headers::NicifyName(std::string_view name) {
    for (const std::string_view exception : NICE_NAME_EXCEPTIONS) {
        if (Text::EqualsIgnoringCase(name, exception)) {
            return std::string(exception);
        }
    }
    return Capitalized(name);
}

bool Headers::IsNameNice(std::string_view name) {
    return name == Capitalized(name);
}

std::string Headers::Get(std::string_view name, std::string_view fallback) const {
    const Values* values = Find(name);
    return values ? Text::Join(*values, VALUE_SEPARATOR) : std::string(fallback);
}

std::int64_t Headers::Get(std::string_view name, std::int64_t fallback) const {
    return TryParseNumber<std::int64_t>(Get(name)).value_or(fallback);
}

std::optional<DateTime> Headers::Get(std::string_view name, std::optional<DateTime> fallback,
                                     bool allowDeltaTimeSeconds) const {
    const std::string text = Get(name);
    if (const auto date = DateTime::TryParsePattern(text, "R", DateReading::Utc)) {
        return date;
    }
    const auto seconds = TryParseNumber<std::int64_t>(text);
    return allowDeltaTimeSeconds && seconds && *seconds >= 0 ? SecondsFromNow(*seconds) : fallback;
}

DateTime Headers::Get(std::string_view name, DateTime fallback, bool allowDeltaTimeSeconds) const {
    return *Get(name, std::optional(fallback), allowDeltaTimeSeconds);
}

std::span<const std::string> Headers::GetAll(std::string_view name) const {
    const Values* values = Find(name);
    return values ? std::span(*values) : std::span<const std::string>();
}

int Headers::Count() const {
    std::size_t count = 0;
    for (const auto& [name, values] : _headers) {
        count += values.size();
    }
    return static_cast<int>(count);
}

Headers& Headers::AddAll(const std::vector<Pair>& headers) {
    for (const Pair& header : headers) {
        Add(header);
    }
    return *this;
}

Headers& Headers::SetAll(std::string_view name, Values values) {
    FindOrCreate(name) = std::move(values);
    return *this;
}

Headers& Headers::SetAll(const Dictionary& headers) {
    for (const auto& [name, values] : headers) {
        SetAll(name, values);
    }
    return *this;
}

Headers& Headers::SetAll(const std::vector<Pair>& headers) {
    // Grouped by exact spelling: of two spellings of one name, the later replaces the earlier.
    Dictionary groups;
    for (const auto& [name, value] : headers) {
        const auto group = std::ranges::find(groups, name, &Dictionary::value_type::first);
        (group == groups.end() ? groups.emplace_back(name, Values()) : *group).second.push_back(value);
    }
    return SetAll(groups);
}

void Headers::Remove(std::string_view name) {
    std::erase_if(_headers, [&](const auto& header) { return Text::EqualsIgnoringCase(header.first, name); });
}

void Headers::ReadFrom(ByteReader& reader) {
    Clear();
    for (auto names = reader.Read<std::int32_t>(); names > 0; --names) {
        const std::string name = reader.ReadText();
        for (auto values = reader.Read<std::int32_t>(); values > 0; --values) {
            AddText(name, reader.ReadText());
        }
    }
}

void Headers::WriteTo(ByteWriter& writer) const {
    writer.Write(static_cast<std::int32_t>(_headers.size()));
    for (const auto& [name, values] : _headers) {
        writer.WriteText(name);
        writer.Write(static_cast<std::int32_t>(values.size()));
        for (const std::string& value : values) {
            writer.WriteText(value);
        }
    }
}

std::vector<Headers::Pair> Headers::GetEnumerator() const {
    std::vector<Pair> pairs;
    for (const auto& [name, values] : _headers) {
        pairs.emplace_back(name, Text::Join(values, VALUE_SEPARATOR));
    }
    return pairs;
}

std::string Headers::ToString() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : GetEnumerator()) {
        lines.push_back(name + ": " + value);
    }
    return Text::Join(lines, "\n");
}

Headers& Headers::AddText(std::string_view name, std::string_view text) {
    Values& values = FindOrCreate(name);
    for (const std::string& piece : Text::Split(text, ',')) {
        values.push_back(Text::Trim(piece));
    }
    return *this;
}

Headers& Headers::SetText(std::string_view name, std::string_view text) {
    FindOrCreate(name).clear();
    return AddText(name, text);
}

const Headers::Values* Headers::Find(std::string_view name) const {
    for (const auto& [stored, values] : _headers) {
        if (Text::EqualsIgnoringCase(stored, name)) {
            return &values;
        }
    }
    return nullptr;
}

Headers::Values& Headers::FindOrCreate(std::string_view name) {
    if (const Values* values = Find(name)) {
        return const_cast<Values&>(*values);
    }
    return _headers.emplace_back(NicifyName(name), Values()).second;
}

}  // namespace zemlin
