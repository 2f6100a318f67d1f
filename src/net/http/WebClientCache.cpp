// An entry is two files, named after the SHA-1 of its address: the body, and beside it the metadata, which holds the
// time of writing in Unix seconds, the response's headers and the request's.

#include <algorithm>
#include <mutex>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Threads.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/TimeUtility.h"
#include "net/device/DeviceUtility.h"
#include "net/http/WebClient.h"
#include "net/http/message/HTTPStatus.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

using CacheInfo = WebClient::CacheInfo;
using CacheMetaData = WebClient::CacheMetaData;

constexpr const char* FOLDER_NAME = "webclientcache";
constexpr const char* CLEARING_FAILED = "Error while clearing cache: ";
constexpr std::string_view CACHED_HEADERS_TO_UPDATE[] = {"Date",    "ETag",          "Content-Location",
                                                         "Expires", "Cache-Control", "Vary"};

struct CacheFolder {
    std::recursive_mutex mutex;  ///< For the path, and so that two threads never mix the files of one entry.
    std::string path;
};

constinit FirstUse<CacheFolder> folder;

bool IsCached(const IRequest& request) {
    // An entry is found by its address alone, so one account's would be served to the next, and would hold its token.
    return Text::EqualsIgnoringCase(request.method(), "GET") && !request.headers().Contains("Authorization");
}

bool IsFresh(const Headers& response) {
    return response.Get("Expires", DateTime::Min(), false) > WallClock::Utc();
}

bool IsStorable(const Headers& response) {
    return !response["ETag"].empty() || !response["Last-Modified"].empty() || IsFresh(response);
}

bool SuitsRequest(const CacheMetaData& entry, const Headers& request) {
    return std::ranges::all_of(entry.responseHeaders.GetAll("Vary"), [&](const std::string& name) {
        return name != "*" && request[name] == entry.requestHeaders[name];
    });
}

void AddValidators(Headers& request, const Headers& cached) {
    for (const auto& [validator, condition] :
         {std::pair("ETag", "If-None-Match"), std::pair("Last-Modified", "If-Modified-Since")}) {
        if (const std::string value = cached[validator]; !value.empty()) {
            request.Set(condition, value);
        }
    }
}

void LookUp(CacheInfo& info, Headers& request) {
    if (!Files::Exists(info.filename)) {
        return;
    }
    CacheMetaData entry = WebClient::LoadCacheMetaData(info.metaFilename);
    if (!SuitsRequest(entry, request)) {
        return;
    }
    info.expired = !IsFresh(entry.responseHeaders);
    if (info.expired) {
        AddValidators(request, entry.responseHeaders);
    }
    info.metadata = std::move(entry);
}

bool IsDueForClearing(const CacheMetaData& entry, WebClient::ClearCacheFlags flags, float olderThanSeconds) {
    using enum WebClient::ClearCacheFlags;
    const DateTime now = WallClock::Utc();
    return (HasAnyFlag(flags, Old) && (now - entry.timestamp).InSeconds() > olderThanSeconds) ||
           (HasAnyFlag(flags, Expired) && entry.responseHeaders.Get("Expires", DateTime::Max(), false) <= now);
}

}  // namespace

std::string WebClient::cachePath() {
    const std::lock_guard lock(folder->mutex);
    if (folder->path.empty()) {
        const std::string root = Threads::IsMain() ? DeviceUtility::GetCachePath() : "";
        if (root.empty()) {
            throw InvalidOperationError("Unable to get cache path");
        }
        const std::string path = Paths::Combine(root, FOLDER_NAME);
        Files::CreateFolder(path);
        folder->path = path;
    }
    return folder->path;
}

void WebClient::ClearCache(ClearCacheFlags flags, float olderThanSeconds) {
    const std::lock_guard lock(folder->mutex);
    const std::string path = cachePath();
    Files::CreateFolder(path);  // The system may have emptied the device's cache.

    const auto remove = [](const std::string& file) {
        try {
            Files::Delete(file);
        } catch (const IoError& error) {
            LogCacheError(CLEARING_FAILED, error);
        }
    };
    const auto isDue = [&](const std::string& file) {
        try {
            return IsDueForClearing(LoadCacheMetaData(file), flags, olderThanSeconds);
        } catch (const std::exception& error) {
            LogCacheError(CLEARING_FAILED, error);
            return true;
        }
    };
    for (const std::string& file : Files::List(path)) {
        if (HasAnyFlag(flags, ClearCacheFlags::All)) {
            remove(file);
        } else if (file.ends_with(META_DATA_SUFFIX) && isDue(file)) {
            remove(file);
            remove(file.substr(0, file.rfind(META_DATA_SUFFIX)));
        }
    }
}

std::optional<CacheInfo> WebClient::HandleCacheBeforeRequest(IRequest& request) {
    if (!IsCached(request)) {
        return std::nullopt;
    }
    const std::lock_guard lock(folder->mutex);
    CacheInfo info;
    try {
        Files::CreateFolder(cachePath());
        info.filename =
            Paths::Combine(cachePath(), StringUtility::ToHexString(Checksum::ComputeSHA1(request.uri().ToString())));
        info.metaFilename = info.filename + META_DATA_SUFFIX;
    } catch (const std::exception& error) {
        LogCacheError("Error handling cache, cache disabled: ", error);
        return std::nullopt;
    }
    try {
        LookUp(info, request.headers());
    } catch (const std::exception& error) {
        LogCacheError("Could not load headers for cache: ", error);
    }
    return info;
}

void WebClient::HandleCacheAfterRequest(const IRequest& request, CacheInfo& info, bool useCacheOnError) {
    const std::lock_guard lock(folder->mutex);
    const Shared<IResponse> response = request.response();
    if (response && response->status() == HTTPStatus::NOT_MODIFIED) {
        if (info.metadata) {
            info.metadata->requestHeaders = request.headers();
            UpdateCachedHeaders(info.metadata->responseHeaders, response->headers());
            SaveCacheMetaData(info.metaFilename, *info.metadata);
        }
    } else if (response && response->status() == HTTPStatus::OK) {
        info.metadata.reset();
        if (IsStorable(response->headers())) {
            // The old metadata goes before the body is replaced, and the new one comes after: if the game stops in
            // between, no tag vouches for a body that its server never sent with it.
            if (Files::Exists(info.metaFilename)) {
                Files::Delete(info.metaFilename);
            }
            SaveCacheContents(info.filename, response->bytes());
            SaveCacheMetaData(info.metaFilename,
                              {.requestHeaders = request.headers(), .responseHeaders = response->headers()});
        }
    } else if (!useCacheOnError) {
        info.metadata.reset();
    } else if (!response) {
        QuexDebug::LogWarning(std::string(LOG_PREFIX) + "No response - using cached version");
    }
}

void WebClient::UpdateCachedHeaders(Headers& cached, const Headers& fresh) {
    for (const std::string_view name : CACHED_HEADERS_TO_UPDATE) {
        if (fresh.Contains(name)) {
            const std::span<const std::string> values = fresh.GetAll(name);
            cached.SetAll(name, {values.begin(), values.end()});
        }
    }
}

CacheMetaData WebClient::LoadCacheMetaData(const std::string& path) {
    BufferStream file(Files::Read(path));
    ByteReader reader(file);
    CacheMetaData metadata{.timestamp = TimeUtility::FromUnixTime(reader.Read<std::int64_t>())};
    metadata.responseHeaders.ReadFrom(reader);
    metadata.requestHeaders.ReadFrom(reader);
    return metadata;
}

void WebClient::SaveCacheMetaData(const std::string& path, const CacheMetaData& metadata) {
    BufferStream file;
    ByteWriter writer(file);
    writer.Write(TimeUtility::ToUnixTime(WallClock::Utc()));
    metadata.responseHeaders.WriteTo(writer);
    metadata.requestHeaders.WriteTo(writer);
    Files::WriteAtomically(path, file.Contents());
}

std::optional<Bytes> WebClient::LoadCacheContents(const std::string& path) {
    Bytes bytes = Files::Read(path);
    return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
}

void WebClient::SaveCacheContents(const std::string& path, const std::optional<Bytes>& bytes) {
    Files::WriteAtomically(path, bytes ? ByteView(*bytes) : ByteView());
}

bool WebClient::ServeFreshCopy(IRequest& request, std::optional<CacheInfo>& cache) {
    return cache && !cache->expired && ServeCachedCopy(request, *cache);
}

bool WebClient::ConcludeWithCache(IRequest& request, std::optional<CacheInfo>& cache, bool useCacheOnError) {
    if (!cache) {
        return false;
    }
    try {
        HandleCacheAfterRequest(request, *cache, useCacheOnError);
    } catch (const std::exception& error) {
        LogCacheError("Could not write to cache: ", error);
    }
    return cache->metadata && ServeCachedCopy(request, *cache);
}

bool WebClient::ServeCachedCopy(IRequest& request, CacheInfo& cache) {
    try {
        request.SetResponse(
            HTTPFactory::CreateResponse(cache.metadata->responseHeaders, LoadCacheContents(cache.filename)));
        request.SetState(RequestState::Done);
        return true;
    } catch (const IoError& error) {
        LogCacheError("Could not load contents for cache: ", error);
        cache.metadata.reset();
        return false;
    }
}

void WebClient::LogCacheError(const std::string& lead, const std::exception& error) {
    QuexDebug::LogError(LOG_PREFIX + lead + DescribeError(error));
}

}  // namespace zemlin
