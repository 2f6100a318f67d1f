/*
 * Reads the fields of a notification out of its JSON payload, which is parsed on the first read
 * and kept in parsed form.
 */
#include "net/device/notifications/AndroidNotification.h"

#include "net/device/NativeText.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

std::optional<std::string> AndroidNotification::alert() const {
    return TextOrNone(payload()["alert"]);
}

int AndroidNotification::badge() const {
    const Value& number = payload()["badge"];
    // A badge that is absent or no integer, such as the text "3", counts as 0.
    return number.Kind() == ValueKind::Int64 ? static_cast<int>(number.AsInt64()) : 0;
}

std::optional<std::string> AndroidNotification::sound() const {
    return TextOrNone(payload()["sound"]);
}

const Value& AndroidNotification::payload() const {
    if (_payload.IsText()) {
        const Value parsed = TarvoJson::Deserialize(_payload.AsText());
        // A map or null replaces the text, so the test above fails from now on and parsing is not
        // repeated. If the reader throws, the text stays and the next read tries again.
        _payload = parsed.IsMap() ? parsed : Value();
    }
    return _payload;
}

}  // namespace zemlin
