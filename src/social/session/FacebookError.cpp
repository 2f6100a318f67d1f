/*
 * Builds an error from the map the native side sends and formats it for the log. The readers
 * differ in strictness: a code of the wrong type throws, while a text of the wrong type is merely
 * dropped.
 */
#include "social/session/FacebookError.h"

#include <fmt/core.h>

#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

// A missing key leaves `code` untouched, so the field keeps its default of -1.
void ReadCode(const ValueMap& error, std::string_view key, std::int32_t& code) {
    if (const Value* value = error.Find(key)) {
        if (!value->IsInteger()) {
            throw FormatError(fmt::format("\"{}\" is no integer", key));
        }
        code = static_cast<std::int32_t>(value->AsInt64());
    }
}

void ReadText(const ValueMap& error, std::string_view key, std::optional<std::string>& text) {
    if (const Value* value = error.Find(key)) {
        // A value that is present but no text clears the field and doesn't throw, so an odd
        // message can't cost the caller the codes.
        text = value->IsText() ? std::optional(value->AsText()) : std::nullopt;
    }
}

}  // namespace

FacebookError::FacebookError(const ValueMap& error) {
    // A category that is missing or no text keeps the default.
    if (const Value* name = error.Find("category"); name && name->IsText()) {
        category = TryParseEnum<Category>(name->AsText()).value_or(Category::INVALID);
    }
    ReadCode(error, "requeststatuscode", requestStatusCode);
    ReadCode(error, "errorcode", errorCode);
    ReadCode(error, "suberrorcode", subErrorCode);
    ReadText(error, "errortype", errorType);
    ReadText(error, "errormessage", errorMessage);
    if (const Value* notify = error.Find("shouldnotifyuser")) {
        if (!notify->IsBool()) {
            // Thrown from the constructor, so the caller gets no half-filled error and has to
            // catch it.
            throw FormatError("\"shouldnotifyuser\" is no boolean");
        }
        shouldNotifyUser = notify->AsBool();
    }
    ReadText(error, "useractionmessage", userActionMessage);
    ReadText(error, "exceptiontype", exceptionType);
    ReadText(error, "exceptionmessage", exceptionMessage);
}

std::string FacebookError::ToString() const {
    // Absent texts print as empty quotes, so in the log they look the same as texts that are
    // present but empty.
    return fmt::format(
        "FacebookError( category={},\n    requestStatusCode={},\n    errorCode={},\n    subErrorCode={},\n"
        "    errorType=\"{}\",\n    errorMessage=\"{}\",\n    shouldNotifyUser={},\n    userActionMessage=\"{}\",\n"
        "    exceptionType=\"{}\",\n    exceptionMessage=\"{}\" )",
        EnumName(category), requestStatusCode, errorCode, subErrorCode, errorType.value_or(""),
        errorMessage.value_or(""), shouldNotifyUser ? "True" : "False", userActionMessage.value_or(""),
        exceptionType.value_or(""), exceptionMessage.value_or(""));
}

}  // namespace zemlin
