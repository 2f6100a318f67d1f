#pragma once

#include <string>
#include <type_traits>

#include "storage/streams/Stream.h"

namespace zemlin {

/// Reads what a `ByteWriter` wrote. It never reads ahead. Data that ends early throws `EndOfStreamError`.
class ByteReader {
public:
    explicit ByteReader(Stream& stream) : _stream(stream) {}

    /// A boolean, or a number of that type's size.
    template <class T>
        requires std::is_arithmetic_v<T>
    T Read() {
        std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T> value{};
        Fill(&value, sizeof(value));
        return static_cast<T>(value);
    }

    /// The count may come from the data itself: a negative one throws `IoError`, and a huge one allocates nothing.
    Bytes ReadBytes(int count);
    std::string ReadText();

private:
    void Fill(void* value, std::size_t size);
    int ReadTextLength();

    Stream& _stream;
};

}  // namespace zemlin
