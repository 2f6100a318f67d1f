#include "storage/mapper/BsonBinaryReaderExtensions.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/BsonFormat.h"
#include "storage/mapper/Nesting.h"
#include "storage/streams/ByteReader.h"

namespace zemlin {

namespace {

using bson::Element;

constexpr std::size_t OBJECT_ID_SIZE = 12;
constexpr int LARGEST_DECIMAL_SCALE = 28;

DateTime DateFrom(std::int64_t milliseconds) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, Duration::TICKS_PER_MILLISECOND, &ticks) ||
        __builtin_add_overflow(ticks, DateTime::UnixEpoch().Ticks(), &ticks)) {
        throw ArgumentRangeError("The date lies outside the calendar.", "milliseconds");
    }
    return DateTime::OfTicks(ticks, DateKind::Utc);
}

class DocumentReader {
public:
    DocumentReader(ByteView input, std::size_t& position, bool ignoreCase = false)
        : _input(input), _position(position), _ignoreCase(ignoreCase) {}

    Value ReadObject() {
        ValueMap map = ValueMap::WithKeyCase(_ignoreCase);
        ReadDocument([&](ValueMap::Entry element) { map.Add(element.first, std::move(element.second)); });
        return map;
    }

    Value ReadArray() {
        ValueList list;
        ReadDocument([&](ValueMap::Entry element) { list.push_back(std::move(element.second)); });
        return list;
    }

    ValueMap::Entry ReadElement() {
        const auto type = Read<Element>();
        std::string name = ReadTerminatedText();
        Value value = ReadPayload(type, name);
        return {std::move(name), std::move(value)};
    }

    std::string ReadCountedText() {
        const ByteView bytes = Take(ReadLength(1));
        return Unicode::Repaired(AsText(bytes.first(bytes.size() - 1)));
    }

    std::string ReadTerminatedText() {
        const ByteView rest = Rest();
        const auto length = static_cast<std::size_t>(std::ranges::find(rest, 0) - rest.begin());
        return Unicode::Repaired(AsText(Take(length + 1).first(length)));
    }

private:
    ByteView Rest() const { return _input.subspan(std::min(_position, _input.size())); }

    void RequireBytes(std::size_t count) const {
        if (count > Rest().size()) {
            throw EndOfStreamError("The BSON document ends early.");
        }
    }

    ByteView Take(std::size_t count) {
        RequireBytes(count);
        const ByteView taken = Rest().first(count);
        _position += count;
        return taken;
    }

    template <class Plain>
    Plain Read() {
        Plain plain;
        std::memcpy(&plain, Take(sizeof(Plain)).data(), sizeof(Plain));
        return plain;
    }

    std::size_t ReadLength(int least) {
        const auto length = Read<std::int32_t>();
        if (length < least) {
            throw FormatError(fmt::format("The BSON document declares a length of {}.", length));
        }
        return static_cast<std::size_t>(length);
    }

    template <class AddElement>
    void ReadDocument(const AddElement& add) {
        const NestingLevel level(_depth);
        const std::size_t elementsSize = ReadLength(bson::EMPTY_DOCUMENT_SIZE) - bson::EMPTY_DOCUMENT_SIZE;
        RequireBytes(elementsSize + 1);
        for (const std::size_t end = _position + elementsSize; _position < end;) {
            add(ReadElement());
        }
        Take(1);
    }

    Value ReadPayload(Element type, std::string_view name) {
        switch (type) {
            case Element::Double:
                return Read<double>();
            case Element::String:
            case Element::Code:
            case Element::Symbol:
                return ReadCountedText();
            case Element::Document:
                return ReadObject();
            case Element::Array:
                return ReadArray();
            case Element::Binary:
                return ReadBinary();
            case Element::Undefined:
            case Element::Null:
                return {};
            case Element::ObjectId:
                return ToBytes(AsText(Take(OBJECT_ID_SIZE)));
            case Element::Boolean:
                return Read<std::uint8_t>() != 0;
            case Element::Date:
                return DateFrom(Read<std::int64_t>());
            case Element::Pattern:
                return ReadPattern();
            case Element::Int32:
                return Read<std::int32_t>();
            case Element::UInt64:
                return Read<std::uint64_t>();
            case Element::Int64:
                return Read<std::int64_t>();
            case Element::Decimal:
                return ReadDecimal();
        }
        throw Error(fmt::format("Unknown BSON type for {}: {}", name, static_cast<int>(type)));
    }

    Value ReadBinary() {
        const std::size_t length = ReadLength(0);
        const auto subtype = Read<std::uint8_t>();
        const ByteView bytes = Take(length);
        return subtype == bson::GUID_BINARY ? Value(bson::GuidFromStored(bytes)) : Bytes(bytes.begin(), bytes.end());
    }

    std::string ReadPattern() {
        const std::string pattern = ReadTerminatedText();
        return fmt::format("/{}/{}", pattern, ReadTerminatedText());
    }

    Decimal ReadDecimal() {
        Decimal decimal{Read<decltype(Decimal::coefficient)>()};
        const auto scaleAndSign = Read<std::uint32_t>();
        decimal.scale = static_cast<std::uint8_t>(scaleAndSign >> bson::DECIMAL_SCALE_SHIFT);
        decimal.negative = (scaleAndSign & bson::DECIMAL_SIGN) != 0;
        if (decimal.scale > LARGEST_DECIMAL_SCALE) {
            throw FormatError(fmt::format("A decimal cannot have {} digits after its point.", decimal.scale));
        }
        return decimal;
    }

    ByteView _input;
    std::size_t& _position;
    bool _ignoreCase;
    int _depth = 0;
};

}  // namespace

Value ReadBsonObject(ByteReader& reader, bool ignoreCase) {
    const auto length = reader.Read<std::int32_t>();
    Bytes document = reader.ReadBytes(std::max(length, bson::EMPTY_DOCUMENT_SIZE) - static_cast<int>(sizeof(length)));
    const auto lengthBytes = std::bit_cast<std::array<std::uint8_t, sizeof(length)>>(length);
    document.insert(document.begin(), lengthBytes.begin(), lengthBytes.end());
    return ReadBsonObject(document, ignoreCase);
}

Value ReadBsonObject(ByteView input, bool ignoreCase) {
    std::size_t position = 0;
    return ReadBsonObject(input, ignoreCase, position);
}

Value ReadBsonObject(ByteView input, bool ignoreCase, std::size_t& position) {
    return DocumentReader(input, position, ignoreCase).ReadObject();
}

Value ReadBsonArray(ByteView input, bool ignoreCase, std::size_t& position) {
    return DocumentReader(input, position, ignoreCase).ReadArray();
}

ValueMap::Entry ReadBsonProperty(ByteView input, bool ignoreCase, std::size_t& position) {
    return DocumentReader(input, position, ignoreCase).ReadElement();
}

std::string ReadBsonString(ByteView input, std::size_t& position) {
    return DocumentReader(input, position).ReadCountedText();
}

std::string ReadBsonCString(ByteView input, std::size_t& position) {
    return DocumentReader(input, position).ReadTerminatedText();
}

}  // namespace zemlin
