/*
 * Packs data into a container, and unpacks it against the signature and the length in its header.
 * Both directions keep the order signature, length, deflated body, and the reader's position after
 * the first two marks where the body starts. The declared length is checked before it limits the
 * inflating, and the result must then match it exactly.
 */
#include "storage/compression/CompressionExtensions.h"

#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/Errors.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {

Bytes Compress(ByteView source, std::string_view signature) {
    BufferStream container;
    ByteWriter writer(container);
    writer.WriteText(signature);
    writer.Write(static_cast<std::int32_t>(source.size()));
    writer.WriteBytes(Deflate(source, DeflateFormat::Raw));
    return container.TakeContents();
}

Bytes Decompress(ByteView source, std::string_view expectedSignature) {
    BufferStream container(source);
    ByteReader reader(container);
    const std::string signature = reader.ReadText();
    if (!expectedSignature.empty() && signature != expectedSignature) {
        throw IoError("Invalid file signature: " + signature);
    }
    // Unsigned, so that a stored -1 reads as 4294967295 and not as a negative length.
    const std::size_t length = reader.Read<std::uint32_t>();
    if (length > MAX_INFLATED_SIZE) {
        throw IoError("The container declares an impossible length.");
    }
    // One byte more than declared tells a body that holds more from one that holds just that.
    Bytes data = InflateUpTo(source.subspan(container.Position()), DeflateFormat::Raw, length + 1);
    if (data.size() < length) {
        throw IoError("The container holds less than it declares.");
    }
    // With 10 bytes declared, up to 11 are inflated: an 11th proves the excess without inflating
    // the rest.
    if (data.size() > length) {
        throw IoError("The container holds more than it declares.");
    }
    return data;
}

void CompressionExtensions::LogError(const std::string& text) {
    QuexDebug::LogError(DEBUG_TAG + text);
}

}  // namespace zemlin
