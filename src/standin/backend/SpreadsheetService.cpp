/*
 * Answers requests to a spreadsheet's web app and stores the rows they append. A request must
 * first match the address form; a POST then takes its row from the body, while a GET is steered by
 * the query's action, and both ways of appending end in the same function. Appending and reading
 * back share one map, guarded by its mutex. Parameter problems are told in the reply text under
 * status 200, so the status alone doesn't show whether a row was stored.
 */
#include "standin/backend/SpreadsheetService.h"

#include <map>
#include <mutex>

#include "engine/platform/web/WebAddress.h"
#include "engine/platform/web/WebForm.h"
#include "net/http/message/HTTPStatus.h"

// A spreadsheet script's web app, as the benchmark report and the frame-rate log use it. Every address of the form
// /macros/s/DEPLOYMENT/exec is a web app; the rows are kept in memory only, since nothing reads them back.

namespace zemlin {
namespace {

constexpr std::string_view WEB_APP_PREFIX = "/macros/s/";
constexpr std::string_view WEB_APP_SUFFIX = "/exec";
constexpr int MAX_ROWS_PER_SPREADSHEET = 1000;  ///< Older rows go, so that a long session stays small.

struct Spreadsheets {
    std::mutex lock;
    // Keyed by spreadsheet id; the transparent comparator lets `find` take a string_view without
    // building a string.
    std::map<std::string, std::vector<SpreadsheetRow>, std::less<>> rows;
};

// The language runs this initialiser once even if several threads arrive together; the rows still
// need the lock.
Spreadsheets& Sheets() {
    static Spreadsheets sheets;
    return sheets;
}

// The deployment must be one non-empty path segment. In "/macros/s/abc/exec" the first slash after
// the 10-character prefix is at 13, which is 18 - 5. The size check rejects "/macros/s/exec",
// where prefix and suffix share a slash.
bool IsWebApp(const std::string& path) {
    return path.starts_with(WEB_APP_PREFIX) && path.ends_with(WEB_APP_SUFFIX) &&
           path.size() > WEB_APP_PREFIX.size() + WEB_APP_SUFFIX.size() &&
           path.find('/', WEB_APP_PREFIX.size()) == path.size() - WEB_APP_SUFFIX.size();
}

WebReply Text(int code, std::string_view text) {
    WebReply reply{.code = code, .body = ToBytes(text)};
    reply.headers.Set("Content-Type", "text/plain; charset=utf-8");
    return reply;
}

WebReply Append(const WebForm& form) {
    const std::optional<std::string> spreadsheet = form.Find("ssid");
    const std::optional<std::string> sheet = form.Find("sheet");
    if (!spreadsheet || !sheet || spreadsheet->empty() || sheet->empty()) {
        return Text(HTTPStatus::OK, "Missing spreadsheet or sheet");
    }
    SpreadsheetRow row{.sheet = *sheet, .groupBy = form.Find("groupby").value_or("")};
    // Each "val" field becomes one cell, in the form's order, repeated ones included.
    for (const WebForm::Field& field : form.fields) {
        if (field.name == "val") {
            row.values.push_back(field.value);
        }
    }
    Spreadsheets& sheets = Sheets();
    const std::scoped_lock guard(sheets.lock);
    std::vector<SpreadsheetRow>& rows = sheets.rows[*spreadsheet];
    rows.push_back(std::move(row));
    // The limit spans all sheets of a spreadsheet. One append adds one row, so dropping one is
    // enough to return from 1001 to 1000.
    if (rows.size() > MAX_ROWS_PER_SPREADSHEET) {
        rows.erase(rows.begin());
    }
    return Text(HTTPStatus::OK, "Upload Successful");
}

}  // namespace

WebReply AnswerSpreadsheetService(const WebRequest& request) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    if (!address || !IsWebApp(address->path)) {
        return Text(HTTPStatus::NOT_FOUND, "Not Found");
    }
    if (request.method == "POST") {
        return Append(WebForm::Decode(request.body ? AsText(*request.body) : ""));
    }
    if (request.method != "GET") {
        return Text(HTTPStatus::METHOD_NOT_ALLOWED, "Method Not Allowed");
    }
    const WebForm query = WebForm::Decode(address->query);
    const std::string action = query.Find("action").value_or("");
    if (action == "ConnectionTest") {
        const bool named = query.Find("ssid").value_or("") != "" && query.Find("sheet").value_or("") != "";
        return Text(HTTPStatus::OK, named ? "Connection Established" : "Missing spreadsheet or sheet");
    }
    if (action == "POST") {
        return Append(query);
    }
    return Text(HTTPStatus::OK, "Unknown action");
}

// Returns a copy, so the caller holds no reference into the map once the lock is released. An
// unknown id gives an empty list and creates no entry.
std::vector<SpreadsheetRow> SpreadsheetRows(std::string_view spreadsheetId) {
    Spreadsheets& sheets = Sheets();
    const std::scoped_lock guard(sheets.lock);
    const auto found = sheets.rows.find(spreadsheetId);
    return found == sheets.rows.end() ? std::vector<SpreadsheetRow>() : found->second;
}

}  // namespace zemlin
