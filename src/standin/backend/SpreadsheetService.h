#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A row that a spreadsheet's web app appended.
struct SpreadsheetRow {
    std::string sheet;
    std::string groupBy;
    std::vector<std::string> values;
};

/// The web apps of the debug tools' spreadsheets: they answer a connection test, and append the rows that are posted,
/// by form or by query, to the named sheet. Any thread.
WebReply AnswerSpreadsheetService(const WebRequest& request);
/// Since the program started, in order.
std::vector<SpreadsheetRow> SpreadsheetRows(std::string_view spreadsheetId);

}  // namespace zemlin
