#include "net/backend/OnlineSettings.h"

#include "analytics/Flurry.h"
#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/TarvoWebClient.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "storage/files/FileUtil.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin::Backend {
namespace {

void LogError(const std::string& text) {
    QuexDebug::LogError("[OnlineSettings] " + text);
}

/// The present, unless the stored expiry is known to be that of the reply with this digest.
DateTime StoredExpiryOf(const Bytes& hash) {
    const DateTime now = CDateTime::UtcNow();
    if (!Text::EqualsIgnoringCase(Preferences::Text(OnlineSettingsCore::ONLINESETTINGS_HASH),
                                  StringUtility::ToHexString(hash))) {
        return now;
    }
    const std::string stored = Preferences::Text(OnlineSettingsCore::ONLINESETTINGS_EXPIRES);
    return DateTime::TryParse(stored, DateReading::AsWritten).value_or(now).ToUtc();
}

}  // namespace

OnlineSettingsCore::OnlineSettingsCore(const std::optional<WebAddress>& baseUri, std::optional<std::string> file,
                                       Shared<IJsonSerializer> jsonSerializer, const Type& recordType,
                                       ResultReader readResult)
    : _file(std::move(file)), _jsonSerializer(std::move(jsonSerializer)), _readResult(readResult) {
    if (!baseUri) {
        throw NullArgumentError("baseUri");
    }
    if (!_jsonSerializer) {
        throw NullArgumentError("jsonSerializer");
    }
    _baseUri = *baseUri;
    const std::optional<Data> cached = LoadCache();
    _data = cached ? *cached : MakeDefaults(recordType);
}

RoutineHandle OnlineSettingsCore::Download() {
    _isDownloading = true;
    const WebAddress uri = WebClient::AddQueryParametersToUri(ResolveEndpoint(_baseUri, API_GET_SETTINGS),
                                                              {_parameters.begin(), _parameters.end()});
    const Shared<IRequest> request = TarvoWebClient::WithTarvoDeviceId(
        WithMaxResponseSize(TarvoWebClient::CreateGet(uri), ResponseLimits::SETTINGS));
    return SendAsync(TarvoWebClient::WithTarvoTags(request), {this, &OnlineSettingsCore::CompleteDownload});
}

RoutineHandle OnlineSettingsCore::DownloadIfExpired() {
    return _data.expires <= CDateTime::UtcNow() ? Download() : RoutineHandle();
}

std::optional<OnlineSettingsCore::Data> OnlineSettingsCore::LoadCache() const {
    if (!_file) {
        return std::nullopt;
    }
    try {
        const Bytes body = FileUtil::Load(*_file);
        const AnyRecord record = _readResult(*_jsonSerializer, AsText(body)).value_or(nullptr);
        if (!record) {
            throw FormatError("The cached reply has no result.");
        }
        const Bytes hash = Checksum::ComputeSHA1(body);
        return Data{record, StoredExpiryOf(hash), hash};
    } catch (const FileNotFoundError&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        LogError("Load: Error loading cached onlinesettings: " + DescribeError(error));
        return std::nullopt;
    }
}

OnlineSettingsCore::Data OnlineSettingsCore::MakeDefaults(const Type& recordType) const {
    try {
        return {.data = _readResult(*_jsonSerializer, R"({"result":{}})").value(), .expires = CDateTime::UtcNow()};
    } catch (const std::exception&) {
        throw TarvoBackendException("Could not create instance of " + recordType.QualifiedName());
    }
}

void OnlineSettingsCore::SaveCache(const Bytes& body, const Data& data) const {
    if (!_file) {
        return;
    }
    try {
        FileUtil::Save(*_file, body);
        Preferences::SetText(ONLINESETTINGS_EXPIRES, data.expires.ToString("O"));
        Preferences::SetText(ONLINESETTINGS_HASH, StringUtility::ToHexString(data.hash));
        Preferences::Flush();
    } catch (const std::exception& error) {
        LogError("Download: Error saving data: " + DescribeError(error));
    }
}

void OnlineSettingsCore::CompleteDownload(Shared<IRequest> request, bool /*fromCache*/) {
    _isDownloading = false;
    if (!request->isSuccessful()) {
        LogFailedRequest(*request);
        return;
    }
    const Shared<IResponse> response = request->response();
    if (!IsJson(*response)) {
        LogError("Download: Response is not JSON.");
        return;
    }
    const std::optional<Bytes>& body = response->bytes();
    if (!body || body->empty()) {
        LogError("Download: Empty response.");
        return;
    }
    const Bytes hash = Checksum::ComputeSHA1(*body);
    if (hash == _data.hash) {
        return;
    }
    if (const AnyRecord record = ReadDownloaded(AsString(*response).value())) {
        _data = {record, response->headers().Get("Expires", CDateTime::UtcNow(), false).ToUtc(), hash};
        SaveCache(*body, _data);
        downloaded.Raise();
    }
}

void OnlineSettingsCore::LogFailedRequest(const IRequest& request) const {
    const std::string lead = "Download: Request failed: ";
    if (const std::optional<Error> error = GetServiceError(request, *_jsonSerializer)) {
        LogError(lead + Format("{0} error {1} - {2}", error->category, error->code, error->message));
        return;
    }
    const std::exception_ptr exception = request.exception();
    LogError(lead + request.statusMessage() + "\nException: " + (exception ? DescribeError(exception) : ""));
}

OnlineSettingsCore::AnyRecord OnlineSettingsCore::ReadDownloaded(std::string_view json) const {
    try {
        const std::optional<AnyRecord> result = _readResult(*_jsonSerializer, json);
        if (!result) {
            LogError("Download: Parsed JSon is null");
        } else if (!*result) {
            LogError("Download: Response has no result.");
        }
        return result.value_or(nullptr);
    } catch (const std::exception& error) {
        const std::string text = DescribeError(error);
        Flurry::LogEventWithAParameter(Flurry::EVENT_ONLINE_SETTINGS_PARSING_FAILED,
                                       Flurry::EVENT_ARGKEY_ONLINE_SETTINGS_PARSING_FAILED_EXCEPTION, text);
        LogError("Download: Downloaded data could not be parsed. Error: " + text);
        return nullptr;
    }
}

}  // namespace zemlin::Backend
