/*
 * Reads and writes dictionaries as a count followed by that many pairs, each key before its value.
 * Enumeration keys are stored by name and handled here as plain integers, with the table that the
 * header's templates pass in to translate between the two. The two enumeration readers differ: one
 * takes names in any case and logs those it can't parse, the other takes exact names only and
 * skips the rest.
 */
#include <algorithm>

#include "engine/runtime/Errors.h"
#include "storage/files/FileUtil.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

/// Nothing is reserved by it: a count that is too high just runs into the end of the data.
int ReadCount(ByteReader& reader) {
    const auto count = reader.Read<std::int32_t>();
    if (count < 0) {
        throw IoError("The dictionary declares a negative count.");
    }
    return count;
}

void WriteCount(ByteWriter& writer, std::size_t count) {
    writer.Write(static_cast<std::int32_t>(count));
}

void WriteKey(ByteWriter& writer, const EnumTable& keys, int key) {
    // The count is already written by now, so a failure here leaves the output begun but
    // incomplete.
    if (!keys.IsDefined(key)) {
        throw IoError("Key is not enum constant");
    }
    writer.WriteText(keys.Format(key));
}

}  // namespace

FileUtil::StringDictionary FileUtil::ReadStringStringDictionary(ByteReader& reader) {
    StringDictionary dictionary;
    for (int left = ReadCount(reader); left > 0; --left) {
        // Needs a statement of its own: an assignment evaluates its right side first, which would
        // read the value before the key. A key that occurs twice keeps its later value.
        const std::string key = reader.ReadText();
        dictionary[key] = reader.ReadText();
    }
    return dictionary;
}

void FileUtil::WriteStringStringDictionary(ByteWriter& writer, const StringDictionary& dictionary) {
    WriteCount(writer, dictionary.size());
    for (const auto& [key, value] : dictionary) {
        writer.WriteText(key);
        writer.WriteText(value);
    }
}

OrderedMap<int, int> FileUtil::ReadEnumInts(ByteReader& reader, const EnumTable& keys) {
    OrderedMap<int, int> dictionary;
    for (int left = ReadCount(reader); left > 0; --left) {
        const std::string name = reader.ReadText();
        // Read before the name is parsed, so that skipping an unknown name still leaves the reader
        // at the next pair.
        const auto value = reader.Read<std::int32_t>();
        try {
            const int key = keys.Parse(name, /*ignoreCase=*/true);
            // Names that differ only in case can meet in one key, and then the later value wins.
            dictionary[key] = value;
        } catch (const ArgumentError& error) {
            LogError(std::string("Enum Parse Failed ") + error.what());
        }
    }
    return dictionary;
}

OrderedMap<int, std::string> FileUtil::ReadEnumStrings(ByteReader& reader, const EnumTable& keys) {
    OrderedMap<int, std::string> dictionary;
    const auto members = keys.Entries();
    // The pairs are all read before a name is looked up, so an unknown name can't upset the
    // reading.
    for (const auto& [name, value] : ReadStringStringDictionary(reader)) {
        if (const auto member = std::ranges::find(members, name, &EnumTable::Entry::name); member != members.end()) {
            dictionary[member->value] = value;
        }
    }
    return dictionary;
}

void FileUtil::WriteEnumInts(ByteWriter& writer, const EnumTable& keys, const OrderedMap<int, int>& dictionary) {
    WriteCount(writer, dictionary.size());
    for (const auto& [key, value] : dictionary) {
        WriteKey(writer, keys, key);
        writer.Write<std::int32_t>(value);
    }
}

void FileUtil::WriteEnumStrings(ByteWriter& writer, const EnumTable& keys,
                                const OrderedMap<int, std::string>& dictionary) {
    WriteCount(writer, dictionary.size());
    for (const auto& [key, value] : dictionary) {
        WriteKey(writer, keys, key);
        writer.WriteText(value);
    }
}

}  // namespace zemlin
