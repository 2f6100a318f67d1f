#include "net/http/message/Util.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fmt/core.h>
#include <iconv.h>

#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Unicode.h"
#include "net/http/request/HTTPErrors.h"

namespace zemlin {
namespace {

constexpr int STATUSES_PER_CATEGORY = 100;
constexpr int PRINTABLE_SCAN_LENGTH = 256;
constexpr int HEX_BYTES_PER_LINE = 32;

ByteView First(ByteView bytes, std::size_t count) {
    return bytes.first(std::min(bytes.size(), count));
}

std::string Decode(ByteView bytes, const std::string& charset) {
    const iconv_t unknown = reinterpret_cast<iconv_t>(-1);
    const iconv_t converter = charset.empty() ? unknown : iconv_open("UTF-8", charset.c_str());
    if (converter == unknown) {
        return Unicode::Repaired(AsText(bytes));
    }
    const ScopeExit close([&] { iconv_close(converter); });

    std::string text;
    char* input = const_cast<char*>(AsText(bytes).data());
    for (std::size_t inputLeft = bytes.size(); inputLeft > 0;) {
        std::array<char, 1024> block;
        char* output = block.data();
        std::size_t room = block.size();
        const bool isMalformed = iconv(converter, &input, &inputLeft, &output, &room) == SIZE_MAX && errno != E2BIG;
        text.append(block.data(), output);
        if (isMalformed && inputLeft > 0) {
            Unicode::Append(text, Unicode::REPLACEMENT);
            ++input;
            --inputLeft;
        }
    }
    return text;
}

std::string HexLine(std::size_t offset, ByteView bytes) {
    std::string digits = Format("{0:X8} ", offset);
    std::string characters;
    for (const int byte : bytes) {
        digits += Format("{0:X2} ", byte);
        Unicode::Append(characters, byte >= ' ' ? byte : '.');
    }
    return digits + characters + '\n';
}

}  // namespace

ResponseCategory Util::GetResponseCategory(int status) {
    const auto category = static_cast<ResponseCategory>(status / STATUSES_PER_CATEGORY);
    return IsEnumMember(category) ? category : ResponseCategory::Unknown;
}

bool Util::IsTextContentType(const Headers& headers) {
    const ContentType content = headers.contentType();
    const bool isScript = Text::Contains(content.subType, "json") || Text::Contains(content.subType, "javascript");
    return content.type == "text" || (content.type == "application" && isScript);
}

bool Util::IsPrintable(const std::optional<Bytes>& bytes, int maxScan) {
    const auto prints = [](int byte) { return byte >= ' ' || byte == '\t' || byte == '\n' || byte == '\r'; };
    return bytes && std::ranges::all_of(First(*bytes, std::max(maxScan, 0)), prints);
}

std::optional<std::string> Util::ContentAsString(const std::optional<Bytes>& bytes, const Headers& headers,
                                                 int maxChars) {
    int totalCharCount = 0;
    return ContentAsString(bytes, headers, maxChars, totalCharCount);
}

std::optional<std::string> Util::ContentAsString(const std::optional<Bytes>& bytes, const Headers& headers,
                                                 int maxChars, int& totalCharCount) {
    totalCharCount = 0;
    if (!bytes) {
        return std::nullopt;
    }
    const std::string text = Decode(*bytes, headers.contentType().GetParameter("charset").value_or(""));
    totalCharCount = static_cast<int>(Unicode::Length(text));
    return totalCharCount > maxChars ? Unicode::Prefix(text, maxChars) : text;
}

std::string Util::ContentAsHex(ByteView bytes, int bytesPerLine, int maxLines) {
    std::string text;
    std::size_t offset = 0;
    for (int line = 0; offset < bytes.size() && (maxLines == 0 || line < maxLines); ++line) {
        const ByteView shown = First(bytes.subspan(offset), std::max(bytesPerLine, 1));
        text += HexLine(offset, shown);
        offset += shown.size();
    }
    return offset < bytes.size() ? text + Format("\n--truncated {0} more bytes--", bytes.size() - offset) : text;
}

std::string Util::PrintableContent(const std::optional<Bytes>& bytes, const Headers& headers, int maxChars,
                                   int maxHexLines) {
    if (!bytes) {
        return {};
    }
    if (!IsTextContentType(headers) && !IsPrintable(bytes, PRINTABLE_SCAN_LENGTH)) {
        return ContentAsHex(*bytes, HEX_BYTES_PER_LINE, maxHexLines);
    }
    int total = 0;
    const std::string text = *ContentAsString(bytes, headers, maxChars, total);
    return total > maxChars ? text + Format("\n--truncated {0} more chars--", total - maxChars) : text;
}

Bytes Util::UnZip(ByteView bytes, std::size_t maxSize) {
    Bytes inflated = InflateUpTo(bytes, DeflateFormat::Gzip, maxSize + 1);
    if (inflated.size() > maxSize) {
        throw HTTPException(fmt::format("Response is too large: more than {} bytes once inflated", maxSize));
    }
    return inflated;
}

int Util::ConvertTimeoutToMilliseconds(float seconds) {
    return seconds > 0 ? static_cast<int>(std::clamp<double>(seconds * 1000, 1, INT_MAX)) : 0;
}

}  // namespace zemlin
