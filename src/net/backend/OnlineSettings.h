#pragma once

#include <memory>

#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Routine.h"
#include "net/backend/ServiceResponse.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

/// The names of the settings endpoint's query parameters.
struct OnlineSettingsKey {
    static constexpr const char* APP = "app";
    static constexpr const char* SET = "set";
    static constexpr const char* REVISION = "revision";
    static constexpr const char* TIME = "time";
};

namespace Backend {

/// The part of `OnlineSettings` that does not depend on its record.
class OnlineSettingsCore : public Object {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    static constexpr const char* API_GET_SETTINGS = "api/v2/settings";
    static constexpr const char* ONLINESETTINGS_EXPIRES = "onlinesettings_expires";
    static constexpr const char* ONLINESETTINGS_HASH = "onlinesettings_hash";

    /// The query of every download.
    Parameters& parameters() { return _parameters; }
    bool isDownloading() const { return _isDownloading; }

    RoutineHandle Download();
    /// A null handle while the record is fresh.
    RoutineHandle DownloadIfExpired();

    /// Raised for a new record, and not for a reply that equals the last one.
    Event<> downloaded;

protected:
    using AnyRecord = std::shared_ptr<void>;
    /// Reads an envelope's result, which may be empty. Answers none if the envelope itself is null.
    using ResultReader = std::optional<AnyRecord> (*)(const IJsonSerializer&, std::string_view json);

    OnlineSettingsCore(const std::optional<WebAddress>& baseUri, std::optional<std::string> file,
                       Shared<IJsonSerializer> jsonSerializer, const Type& recordType, ResultReader readResult);

    const AnyRecord& Record() const { return _data.data; }

private:
    struct Data {
        AnyRecord data;
        DateTime expires;
        Bytes hash;  ///< SHA-1 of the reply. Empty for the defaults.
    };

    std::optional<Data> LoadCache() const;
    Data MakeDefaults(const Type& recordType) const;
    void SaveCache(const Bytes& body, const Data& data) const;

    void CompleteDownload(Shared<IRequest> request, bool fromCache);
    void LogFailedRequest(const IRequest& request) const;
    AnyRecord ReadDownloaded(std::string_view json) const;

    Data _data;
    WebAddress _baseUri;
    std::optional<std::string> _file;
    Shared<IJsonSerializer> _jsonSerializer;
    ResultReader _readResult;
    Parameters _parameters;
    bool _isDownloading = false;
};

/// Downloads a settings record, and keeps the last good reply in a file, if it is given one. There is always a record:
/// the downloaded one, the cached one or the defaults. Main thread only.
template <class T>
class OnlineSettings : public OnlineSettingsCore {
public:
    OnlineSettings(const std::optional<WebAddress>& baseUri, std::optional<std::string> file,
                   Shared<IJsonSerializer> jsonSerializer)
        : OnlineSettingsCore(baseUri, std::move(file), std::move(jsonSerializer), TypeOf<T>(), &ReadResult) {}

    Shared<T> data() const { return Shared<T>(std::static_pointer_cast<T>(Record())); }

private:
    static std::optional<AnyRecord> ReadResult(const IJsonSerializer& serializer, std::string_view json) {
        const auto envelope = FromJson<Shared<ServiceResponse<T>>>(serializer, json);
        return envelope ? std::optional<AnyRecord>(envelope->result.Pointer()) : std::nullopt;
    }
};

}  // namespace Backend
}  // namespace zemlin
