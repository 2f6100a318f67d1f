/*
 * Turns a value tree into compact bytes and back. `Encoder` writes the signature, leaves room for
 * a checksum, appends the tree depth first and then fills the checksum in. `Decoder` checks both
 * before it reads the tree, consuming `_rest` from the front. The two number keys in order of
 * first use, so they must visit maps and keys in exactly the same order, and any change to one
 * side needs its mirror in the other.
 */
#include "engine/assets/BakedFile.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

constexpr std::string_view SIGNATURE = "BKD1";
// Four bytes of signature and four of checksum, so the tree starts at byte 8.
constexpr std::size_t HEADER_SIZE = SIGNATURE.size() + sizeof(std::uint32_t);
// The root is at depth 0, so at most 200 levels are read. This bounds the recursion of
// `TakeValue`, which a damaged file could otherwise drive until the stack runs out.
constexpr int MAX_DEPTH = 200;

// Counts are stored seven bits a byte, low bits first.
constexpr int COUNT_BITS = 7;
// The value 128: the top bit of a byte, set while more bytes of the count follow.
constexpr std::uint8_t MORE_FOLLOWS = 1 << COUNT_BITS;

// The byte that starts each value. Its number is part of the file format, so a new tag belongs at
// the end; reordering them would make existing files decode wrongly.
enum class Tag : std::uint8_t { Null, False, True, Positive, Negative, Float, Double, Text, Bytes, List, Map };

class Encoder {
public:
    Bytes Finish(const Value& tree) {
        Put(AsBytes(SIGNATURE));
        // The checksum covers what comes after it, so it can only be written once the tree is
        // there.
        _file.resize(HEADER_SIZE);
        PutValue(tree);
        const std::uint32_t checksum = Crc32(ByteView(_file).subspan(HEADER_SIZE));
        std::memcpy(&_file[SIGNATURE.size()], &checksum, sizeof(checksum));
        // This empties the encoder, and `_keys` stays filled, so an encoder serves for one file.
        return std::move(_file);
    }

private:
    void Put(ByteView bytes) { _file.insert(_file.end(), bytes.begin(), bytes.end()); }
    void Put(Tag tag) { _file.push_back(static_cast<std::uint8_t>(tag)); }

    // For example, 300 becomes 172 and 2: its low seven bits are 44, plus 128 as the mark, and 300
    // >> 7 is 2. Zero still takes one byte.
    void PutCount(std::uint64_t count) {
        for (; count >= MORE_FOLLOWS; count >>= COUNT_BITS) {
            _file.push_back(static_cast<std::uint8_t>(count | MORE_FOLLOWS));
        }
        _file.push_back(static_cast<std::uint8_t>(count));
    }

    void Put(Tag tag, std::uint64_t count) {
        Put(tag);
        PutCount(count);
    }

    void PutSized(Tag tag, ByteView bytes) {
        Put(tag, bytes.size());
        Put(bytes);
    }

    template <class Real>
    void PutReal(Tag tag, Real number) {
        Put(tag);
        Put({reinterpret_cast<const std::uint8_t*>(&number), sizeof(number)});
    }

    // The complement turns -1 into 0 and -300 into 299, so small negative numbers stay short; the
    // sign lives in the tag. The test goes through a double because an unsigned value may be too
    // large for `AsInt64`.
    void PutInteger(const Value& value) {
        if (value.AsDouble() < 0) {
            Put(Tag::Negative, ~static_cast<std::uint64_t>(value.AsInt64()));
        } else {
            Put(Tag::Positive, value.AsUInt64());
        }
    }

    /// A key is its number; the first use of a number is followed by its text.
    void PutKey(std::string_view key) {
        // The number is the count of keys before this one, so the first key is 0, the next new one
        // 1. A reader knows a key is new when its number equals the count it has so far.
        const auto [known, isNew] = _keys.try_emplace(key, _keys.size());
        PutCount(known->second);
        if (isNew) {
            PutCount(key.size());
            Put(AsBytes(key));
        }
    }

    void PutValue(const Value& value) {
        switch (value.Kind()) {
            case ValueKind::Null:
                return Put(Tag::Null);
            case ValueKind::Bool:
                return Put(value.AsBool() ? Tag::True : Tag::False);
            case ValueKind::Float:
                return PutReal(Tag::Float, value.AsFloat());
            case ValueKind::Double:
                return PutReal(Tag::Double, value.AsDouble());
            case ValueKind::Text:
                return PutSized(Tag::Text, AsBytes(value.AsText()));
            case ValueKind::Bytes:
                return PutSized(Tag::Bytes, value.AsBytes());
            case ValueKind::List:
                // Only the count marks where a list or map ends, so it must match the items
                // written after it.
                Put(Tag::List, value.AsList().size());
                for (const Value& item : value.AsList()) {
                    PutValue(item);
                }
                return;
            case ValueKind::Map:
                Put(Tag::Map, value.AsMap().Count());
                for (const auto& [key, entry] : value.AsMap()) {
                    PutKey(key);
                    PutValue(entry);
                }
                return;
            default:
                // Integers of all widths end up here and are stored alike, which is why their
                // width is lost.
                if (!value.IsInteger()) {
                    throw NotSupportedError(fmt::format("A {} cannot be baked.", KindName(value.Kind())));
                }
                return PutInteger(value);
        }
    }

    Bytes _file;
    // Views into the tree being encoded, which must stay unchanged until `Finish` returns.
    std::unordered_map<std::string_view, std::size_t> _keys;
};

class Decoder {
public:
    explicit Decoder(ByteView file) : _rest(file) {}

    Value Finish() {
        Require(AsText(Take(SIGNATURE.size())) == SIGNATURE);
        const auto checksum = TakeRaw<std::uint32_t>();
        Require(checksum == Crc32(_rest));
        Value tree = TakeValue(0);
        // Bytes left over after the tree count as damage too.
        Require(_rest.empty());
        return tree;
    }

private:
    static void Require(bool isSound) {
        if (!isSound) {
            throw FormatError("The file is damaged.");
        }
    }

    // Cuts the next bytes off the front of `_rest`. Every read goes through here, so this one
    // check keeps them all within the file. The result is a view, not a copy.
    ByteView Take(std::uint64_t size) {
        Require(size <= _rest.size());
        return std::exchange(_rest, _rest.subspan(size)).first(size);
    }

    template <class T>
    T TakeRaw() {
        T raw;
        // Copied, because a number may lie at an address that is not aligned for its type.
        std::memcpy(&raw, Take(sizeof(T)).data(), sizeof(T));
        return raw;
    }

    std::uint64_t TakeCount() {
        std::uint64_t count = 0;
        for (int shift = 0;; shift += COUNT_BITS) {
            // Allows ten bytes, with shifts from 0 to 63. Shifting a 64-bit number further would
            // be undefined.
            Require(shift < 64);
            const std::uint8_t byte = Take(1).front();
            count |= std::uint64_t(byte % MORE_FOLLOWS) << shift;
            if (byte < MORE_FOLLOWS) {
                return count;
            }
        }
    }

    std::string_view TakeKey() {
        const std::uint64_t number = TakeCount();
        // A number may name a known key or the very next one. A larger one would skip keys that
        // were never spelled.
        Require(number <= _keys.size());
        if (number == _keys.size()) {
            _keys.push_back(AsText(Take(TakeCount())));
        }
        return _keys[number];
    }

    Value TakeValue(int depth) {
        Require(depth < MAX_DEPTH);
        switch (TakeRaw<Tag>()) {
            case Tag::Null:
                return {};
            case Tag::False:
                return false;
            case Tag::True:
                return true;
            case Tag::Positive: {
                const std::uint64_t number = TakeCount();
                // Prefers the signed type: 5 comes back as an `int64_t`, and only numbers from
                // 2^63 up as a `uint64_t`.
                return std::in_range<std::int64_t>(number) ? Value(static_cast<std::int64_t>(number)) : Value(number);
            }
            case Tag::Negative:
                return static_cast<std::int64_t>(~TakeCount());
            case Tag::Float:
                return TakeRaw<float>();
            case Tag::Double:
                return TakeRaw<double>();
            case Tag::Text:
                return AsText(Take(TakeCount()));
            case Tag::Bytes: {
                const ByteView bytes = Take(TakeCount());
                return Bytes(bytes.begin(), bytes.end());
            }
            case Tag::List:
                return TakeList(depth + 1);
            case Tag::Map:
                return TakeMap(depth + 1);
        }
        // Reached when the byte matches no tag.
        Require(false);
        return {};
    }

    ValueList TakeList(int depth) {
        ValueList list;
        // Nothing is reserved from the count, which may be wrong. Each item takes at least a byte,
        // so too large a count ends in `Take` throwing.
        for (std::uint64_t left = TakeCount(); left > 0; --left) {
            list.push_back(TakeValue(depth));
        }
        return list;
    }

    ValueMap TakeMap(int depth) {
        ValueMap map;
        for (std::uint64_t left = TakeCount(); left > 0; --left) {
            // Taken in a statement of its own: the order in which arguments are evaluated is
            // unspecified, and the key comes before its value in the file.
            const std::string_view key = TakeKey();
            map.Set(key, TakeValue(depth));
        }
        return map;
    }

    ByteView _rest;
    // Views into the file's bytes, in order of first use.
    std::vector<std::string_view> _keys;
};

}  // namespace

Bytes BakedFile::Encode(const Value& tree) {
    return Encoder().Finish(tree);
}

Value BakedFile::Decode(ByteView file) {
    return Decoder(file).Finish();
}

}  // namespace engine
