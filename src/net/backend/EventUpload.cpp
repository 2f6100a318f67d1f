/*
 * Posts session files one after another on the worker thread and turns each outcome into a
 * verdict: delete the file, skip it, or stop the send. Files that are skipped or not reached stay
 * on the device for a later send. Errors in posting or deleting are logged and do not end the run.
 */
#include "net/backend/EventUpload.h"

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "foundation/time/TimeUtility.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/TarvoWebClient.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/HTTPStatus.h"
#include "storage/files/FileUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

enum class Verdict { Delete, Skip, Stop };

void LogError(const std::exception& error) {
    QuexDebug::LogError("[EventLogger] " + DescribeError(error));
}

bool IsFinalRefusal(int status) {
    using Status = HTTPStatus;
    // True for 400 to 407, 409, 410, 412 to 415, 501 and 505. A 408, 429 or 503 may pass with
    // time, so the file is kept.
    return (status >= Status::BAD_REQUEST && status <= Status::PROXY_AUTHENTICATION_REQUIRED) ||
           status == Status::CONFLICT || status == Status::GONE ||
           (status >= Status::PRECONDITION_FAILED && status <= Status::UNSUPPORTED_MEDIA_TYPE) ||
           status == Status::NOT_IMPLEMENTED || status == Status::HTTP_VERSION_NOT_SUPPORTED;
}

Verdict Judge(const IRequest& request) {
    if (request.isSuccessful()) {
        return Verdict::Delete;
    }
    const Shared<IResponse> response = request.response();
    if (!response) {
        return Verdict::Stop;
    }
    // Comes before the status, so even a 400 with this header keeps its file.
    if (!response->headers().Get("Retry-After").empty()) {
        return Verdict::Skip;
    }
    return IsFinalRefusal(response->status()) ? Verdict::Delete : Verdict::Stop;
}

Verdict Post(const EventUpload& upload, const std::string& file) {
    try {
        const Bytes body = Paths::Name(file) == upload.lastSavedFilename ? upload.lastSavedData : FileUtil::Load(file);
        if (body.empty()) {
            throw InvalidOperationError("Request content should not be null");
        }
        const Shared<IRequest> request = TarvoWebClient::CreatePost(upload.endpoint);
        WithContent(request, body, "application/json");
        WithHeader(request, TarvoWebClient::APP_VERSION_HEADER, upload.appVersion);
        WithMaxResponseSize(request, ResponseLimits::EVENT_LOG);
        return Judge(*Send(request));
    } catch (const std::exception& error) {
        LogError(error);
        // A file that cannot be read or posted is given up, so that it does not hold up the others
        // at every send.
        return Verdict::Delete;
    }
}

void Delete(const std::string& file) {
    try {
        Files::Delete(file);
    } catch (const IoError& error) {
        LogError(error);
    }
}

}  // namespace

void EventUpload::Run() const {
    // Keeps two workers from posting the same file. The earlier one may have deleted some of the
    // listed files, hence the `Exists` test below.
    previousWorker.Wait();
    for (const std::string& file : files) {
        if (!TimeUtility::TryParseSortableNumber(Paths::Name(file)) || !Files::Exists(file)) {
            continue;
        }
        // Tested only between files, so a request under way is not cut short.
        if (!*isRunning || (lastRequestStart && Clock::now() > *lastRequestStart)) {
            break;
        }
        const Verdict verdict = Post(*this, file);
        if (verdict == Verdict::Stop) {
            break;
        }
        if (verdict == Verdict::Delete) {
            Delete(file);
        }
    }
    *isRunning = false;
}

}  // namespace zemlin
