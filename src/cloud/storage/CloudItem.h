#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Stream;

/// The small text map that travels with a cloud item. Keys compare without regard to letter case, and keep the order
/// in which they were added.
using CloudUserDataMap = OrderedMap<std::string, std::string>;

/// The entry under the key in any letter case, or null.
const std::string* FindUserDataValue(const CloudUserDataMap& map, std::string_view key);
/// Replaces the value of the key in any letter case, or adds the pair at the end.
void SetUserDataValue(CloudUserDataMap& map, const std::string& key, const std::string& value);
/// Removes the key in any letter case.
void RemoveUserDataValue(CloudUserDataMap& map, std::string_view key);
/// A copy in which keys that differ only in letter case have become one entry, the last value winning.
CloudUserDataMap ToCaseInsensitive(const CloudUserDataMap& map);

/// A read-only summary that travels with a cloud item.
class ICloudUserData {
public:
    virtual ~ICloudUserData() = default;

    /// Throws `KeyNotFoundError` for a key it lacks.
    virtual const std::string& operator[](std::string_view key) const = 0;
    virtual const CloudUserDataMap& Entries() const = 0;
};

class CloudUserData final : public ICloudUserData {
public:
    CloudUserData() = default;
    explicit CloudUserData(const CloudUserDataMap& map) : _map(ToCaseInsensitive(map)) {}

    /// Throws `ArgumentError` for a key it has already, in any letter case.
    void Add(const std::string& key, const std::string& value);

    const std::string& operator[](std::string_view key) const override;
    const CloudUserDataMap& Entries() const override { return _map; }

private:
    CloudUserDataMap _map;
};

struct CloudUserDataExtensions {
    static CloudUserDataMap ToDictionary(const ICloudUserData& userData) {
        return ToCaseInsensitive(userData.Entries());
    }
    static Shared<CloudUserData> ToUserData(const CloudUserDataMap& map) { return MakeShared<CloudUserData>(map); }
};

/// One synced file as the device or the server sees it.
class ICloudItem {
public:
    virtual ~ICloudItem() = default;

    virtual const std::string& name() const = 0;
    /// None when it was never committed or downloaded.
    virtual const std::optional<std::string>& revision() const = 0;
    virtual std::optional<DateTime> lastModified() const = 0;
    /// The local bytes differ from the revision they are based on.
    virtual bool isModified() const = 0;
    /// The server holds a newer revision, or data that this build cannot read.
    virtual bool isOutOfDate() const = 0;
    virtual const std::optional<std::string>& sourceDescription() const = 0;
    virtual const std::optional<std::string>& sourceInstallationId() const = 0;
    virtual std::int32_t dataVersion() const = 0;
    /// May be null.
    virtual Shared<ICloudUserData> userData() const = 0;
    /// Null when it has no bytes.
    virtual std::unique_ptr<Stream> GetDataStream() const = 0;
};

struct CloudItemExtensions {
    /// None when the item has no bytes.
    static std::optional<Bytes> GetBytes(const ICloudItem& item);
    /// The length of the target afterwards.
    static std::int32_t WriteToStream(const ICloudItem& item, Stream& stream);
};

}  // namespace zemlin
