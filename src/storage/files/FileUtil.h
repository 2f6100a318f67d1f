#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ByteReader;
class ByteWriter;

/// How a save is spread over the numbered files "name.0", "name.1" and so on. All zero is the plain file "name".
struct SlotRotation {
    int redundancy = 0;  ///< Copies beyond the first.
    int slots = 0;
};

/// The checksummed files under the save records and the small caches; see TamperProofData.h for their layout. A secret
/// salts the checksum, and an empty one is none. Two saves of one path must not overlap.
class FileUtil {
public:
    using StringDictionary = OrderedMap<std::string, std::string>;

    static constexpr int TO_THE_END = -1;
    static constexpr int NO_SLOT = -1;
    static constexpr const char* OLD_SUFFIX = "_old";
    /// Ends the name of a folder that stood where a safe save's file belongs.
    static constexpr const char* IN_THE_WAY_SUFFIX = "_in_the_way";

    /// Overwrites the plain file or the next slots in place. It fails only if no copy at all could be written.
    static void Save(const std::string& path, ByteView data, std::string_view secret = {}, int offset = 0,
                     int length = TO_THE_END, SlotRotation rotation = {}, const std::string& alternatePath = {},
                     SlotRotation alternateRotation = {});

    /// Replaces the plain file in one step, and keeps the one before as "name_old". A folder in the way of any of its
    /// files is set aside, and that is logged as an error.
    static void SafeSave(const std::string& path, ByteView data, std::string_view secret = {}, int offset = 0,
                         int length = TO_THE_END);

    /// The newest copy that verifies, else the "name_new" that a safe save left, if it verifies. Throws
    /// `FileNotFoundError` if there is no copy, and `IoError` if all are damaged.
    /// The flag makes the plain files of both paths a last resort, after the slots of both.
    static Bytes Load(const std::string& path, std::string_view secret = {}, const std::string& alternatePath = {},
                      bool useLastModifiedPathIfNoSlots = false);
    static std::optional<Bytes> TryLoadFile(const std::string& path, ByteView secret);

    /// The plain file and the slot files, newest first.
    static std::vector<std::string> GetFilesForPath(const std::string& path, bool slotsOnly);
    static int GetSlotForPath(std::string_view path);
    /// Fixing moves the files' times back when they lie in the future, where they would outrank every new save.
    static int GetMostRecentSlot(const std::string& path, bool fixTimestamps);

    static DateTime GetLastWriteTimeUtc(const std::string& file);
    static void SetLastWriteTimeUtc(const std::string& file, DateTime time);

    /// A folder where a file belongs would stop every save, and it may hold what someone wants: it is set aside, and
    /// that is logged as an error.
    static void ClearTheWay(const std::string& place);

    /// Moves a file or a folder to its name followed by the suffix, or by the suffix and the first number from 2 that
    /// makes a free name, and gives that name.
    static std::string SetAside(const std::string& path, std::string_view suffix);

    /// Without a checksum. Reading an empty file is an `ArgumentRangeError`.
    static void WriteAllBytes(const std::string& filename, ByteView bytes);
    static Bytes ReadAllBytes(const std::string& filename);

    /// An existing destination file is an error.
    static void CopyFileOrDirectory(const std::string& from, const std::string& to, bool copySubDirs);
    static void CopyDirectory(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);

    /// In debug builds, replaces a file with one that never verifies.
    static void DebugCorruptFile(const std::string& path);

    static bool ArraysAreEqual(const std::optional<Bytes>& first, const std::optional<Bytes>& second) {
        return first == second;
    }

    // A dictionary is stored as its count, then each key and value. An enumeration key is stored by its name.

    static StringDictionary ReadStringStringDictionary(ByteReader& reader);
    static void WriteStringStringDictionary(ByteWriter& writer, const StringDictionary& dictionary);

    /// Reads names in any case, and logs those that it must skip.
    template <DescribedEnum E>
    static OrderedMap<E, int> ReadEnumIntDictionary(ByteReader& reader) {
        return CastKeys<E>(ReadEnumInts(reader, EnumTableOf(E())));
    }
    template <DescribedEnum E>
    static void WriteEnumIntDictionary(ByteWriter& writer, const OrderedMap<E, int>& dictionary) {
        WriteEnumInts(writer, EnumTableOf(E()), CastKeys<int>(dictionary));
    }

    /// Silently skips every name that is not exactly a member's.
    template <DescribedEnum E>
    static OrderedMap<E, std::string> ReadEnumStringDictionary(ByteReader& reader) {
        return CastKeys<E>(ReadEnumStrings(reader, EnumTableOf(E())));
    }
    template <DescribedEnum E>
    static void WriteEnumStringDictionary(ByteWriter& writer, const OrderedMap<E, std::string>& dictionary) {
        WriteEnumStrings(writer, EnumTableOf(E()), CastKeys<int>(dictionary));
    }

    static void LogError(const std::string& text);

private:
    template <class Key, class Dictionary>
    static auto CastKeys(const Dictionary& dictionary) {
        OrderedMap<Key, typename Dictionary::mapped_type> cast;
        for (const auto& [key, value] : dictionary) {
            cast[static_cast<Key>(key)] = value;
        }
        return cast;
    }

    static OrderedMap<int, int> ReadEnumInts(ByteReader& reader, const EnumTable& keys);
    static OrderedMap<int, std::string> ReadEnumStrings(ByteReader& reader, const EnumTable& keys);
    static void WriteEnumInts(ByteWriter& writer, const EnumTable& keys, const OrderedMap<int, int>& dictionary);
    static void WriteEnumStrings(ByteWriter& writer, const EnumTable& keys,
                                 const OrderedMap<int, std::string>& dictionary);
};

}  // namespace zemlin
