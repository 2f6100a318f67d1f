#include "storage/mapper/BsonBinaryWriterExtensions.h"

#include <cstring>

#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/runtime/time/DateTime.h"
#include "storage/mapper/BsonFormat.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/Nesting.h"

namespace zemlin {

namespace {

using bson::Element;

template <class Number>
void Put(Bytes& output, Number number) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(number);
    output.insert(output.end(), bytes.begin(), bytes.end());
}

void PatchLength(Bytes& output, std::size_t at, std::size_t length) {
    const auto stored = static_cast<std::int32_t>(length);
    std::memcpy(&output[at], &stored, sizeof(stored));
}

void PutTerminatedText(Bytes& output, std::string_view text) {
    if (!Unicode::IsValid(text)) {
        return PutTerminatedText(output, Unicode::Repaired(text));
    }
    const ByteView bytes = AsBytes(text);
    output.insert(output.end(), bytes.begin(), bytes.end());
    output.push_back(0);
}

void PutDecimal(Bytes& output, const Decimal& decimal) {
    Put(output, decimal.coefficient);
    Put(output,
        std::uint32_t{decimal.scale} << bson::DECIMAL_SCALE_SHIFT | (decimal.negative ? bson::DECIMAL_SIGN : 0));
}

class DocumentWriter {
public:
    explicit DocumentWriter(Bytes& output) : _output(output) {}

    void WriteObject(const ValueMap& map) {
        WriteDocument([&] {
            for (const auto& [name, value] : map) {
                WriteElement(name, value);
            }
        });
    }

    void WriteArray(const ValueList& list) {
        WriteDocument([&] {
            for (std::size_t i = 0; i < list.size(); ++i) {
                WriteElement(std::to_string(i), list[i]);
            }
        });
    }

    void WriteElement(std::string_view name, const Value& value) {
        const std::size_t start = _output.size();
        _output.push_back(0);
        WriteBsonCString(_output, name);
        const Element type = WritePayload(value);
        _output[start] = static_cast<std::uint8_t>(type);
    }

private:
    template <class WriteElements>
    void WriteDocument(const WriteElements& writeElements) {
        const NestingLevel level(_depth);
        const std::size_t start = _output.size();
        Put(_output, std::int32_t{0});
        writeElements();
        _output.push_back(0);
        PatchLength(_output, start, _output.size() - start);
    }

    Element WritePayload(const Value& value) {
        switch (value.Kind()) {
            case ValueKind::Null:
                return Element::Null;
            case ValueKind::Bool:
                _output.push_back(value.AsBool());
                return Element::Boolean;
            case ValueKind::Char:
                Put(_output, static_cast<std::int32_t>(value.AsChar()));
                return Element::Int32;
            case ValueKind::Int8:
            case ValueKind::UInt8:
            case ValueKind::Int16:
            case ValueKind::UInt16:
            case ValueKind::Int32:
                Put(_output, value.AsInt());
                return Element::Int32;
            case ValueKind::UInt32:
            case ValueKind::Int64:
                Put(_output, value.AsInt64());
                return Element::Int64;
            case ValueKind::UInt64:
                Put(_output, value.AsUInt64());
                return Element::UInt64;
            case ValueKind::Float:
            case ValueKind::Double:
                Put(_output, value.AsDouble());
                return Element::Double;
            case ValueKind::Decimal:
                PutDecimal(_output, value.AsDecimal());
                return Element::Decimal;
            case ValueKind::Text:
                WriteBsonString(_output, value.AsText());
                return Element::String;
            case ValueKind::Bytes:
                WriteBsonBinaryData(_output, bson::PLAIN_BINARY, value.AsBytes());
                return Element::Binary;
            case ValueKind::Date:
                WriteBsonDateTime(_output, value.AsDate());
                return Element::Date;
            case ValueKind::Guid:
                WriteBsonBinaryData(_output, bson::GUID_BINARY, bson::StoredBytesOf(value.AsGuid()));
                return Element::Binary;
            case ValueKind::List:
                WriteArray(value.AsList());
                return Element::Array;
            case ValueKind::Map:
                WriteObject(value.AsMap());
                return Element::Document;
        }
    }

    Bytes& _output;
    int _depth = 0;
};

}  // namespace

bool CanBeBsonObject(const Value& object) {
    return object.IsMap();
}

void WriteBsonObject(Bytes& output, const Value& object) {
    if (!CanBeBsonObject(object)) {
        throw NotSupportedError("Unsupported type.");
    }
    DocumentWriter(output).WriteObject(object.AsMap());
}

void WriteBsonArray(Bytes& output, const ValueList& sequence) {
    DocumentWriter(output).WriteArray(sequence);
}

void WriteBsonProperty(Bytes& output, std::string_view name, const Value& value) {
    DocumentWriter(output).WriteElement(name, value);
}

void WriteBsonBinaryData(Bytes& output, std::uint8_t subtype, ByteView bytes) {
    Put(output, static_cast<std::int32_t>(bytes.size()));
    output.push_back(subtype);
    output.insert(output.end(), bytes.begin(), bytes.end());
}

void WriteBsonCString(Bytes& output, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        throw ArgumentError("A BSON name cannot hold the character U+0000.", "text");
    }
    PutTerminatedText(output, text);
}

void WriteBsonString(Bytes& output, std::string_view text) {
    const std::size_t start = output.size();
    Put(output, std::int32_t{0});
    PutTerminatedText(output, text);
    PatchLength(output, start, output.size() - start - sizeof(std::int32_t));
}

void WriteBsonDateTime(Bytes& output, const DateTime& date) {
    const std::int64_t ticks = ConversionHelper::StoredInstant(date).Ticks() - DateTime::UnixEpoch().Ticks();
    Put(output, ticks / Duration::TICKS_PER_MILLISECOND);
}

}  // namespace zemlin
