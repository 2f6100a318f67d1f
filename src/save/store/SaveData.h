#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

/// One record and its file: a BSON document in a checksummed frame. With an empty path there is no file.
class SaveDataCore {
public:
    static constexpr const char* SECRET = "";
    /// Ends the name of a file that was set aside because it did not fit the record.
    static constexpr const char* UNREADABLE_SUFFIX = "_unreadable";

    enum class LoadResult { Loaded, Missing, Corrupt };

    /// Whether these bytes, as the record's file, would load: a whole frame around a record of the type.
    static bool WouldLoad(ByteView file, const Type& type);

    /// Writes only if the record differs from what was last written. A failure is reported, and the next call tries
    /// again. False while the file lags behind the record.
    bool Save();

    /// A damaged file gives way to the copy before it, if that one verifies, and still counts as corrupt. When nothing
    /// can be loaded, the record stays as it is, and so it does when the file holds just what the record last wrote or
    /// read: then only others' changes count.
    LoadResult Load();

    /// Whether the last `Load` took the record from a file, the current one or the copy before it.
    bool loadedFromFile() const { return _loadedFromFile; }

    void Delete() const;
    void ChangeSavePath(std::string path);

    std::string debug_dataSerialized() const;
    void SetDebug_dataSerialized(std::string_view json);

protected:
    SaveDataCore(std::string path, const Type& type) : _path(std::move(path)), _type(type) {}
    ~SaveDataCore() = default;

private:
    virtual TypedPointer Record() const = 0;
    virtual void Replace(const Boxed& record) = 0;

    void SaveIfDirty();
    void NoteMissingFile(const std::exception& error) const;
    /// Takes the copy that the last save replaced if it verifies, else deletes the file; true if the record took it.
    bool RecoverFromOldCopy();
    bool FileIsAsLastSeen() const;
    bool TryAdopt(ByteView document);
    void SetAside() const;

    std::string _path;
    const Type& _type;
    TarvoSerializer _serializer;
    std::optional<Bytes> _lastSaved;
    std::optional<Bytes> _lastSeenOnDisk;  ///< What the file held when this record last wrote or read it.
    bool _loadedFromFile = false;
};

template <class T>
class SaveData final : public SaveDataCore {
public:
    explicit SaveData(std::string path, T record = T())
        : SaveDataCore(std::move(path), TypeOf<T>()), _diskData(std::move(record)) {}

    T& diskData() { return _diskData; }

private:
    TypedPointer Record() const override { return TypedPointer::To(_diskData); }
    void Replace(const Boxed& record) override { _diskData = Unbox<T>(record); }

    T _diskData;
};

}  // namespace zemlin
