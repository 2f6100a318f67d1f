#pragma once

#include "net/device/notifications/INotifications.h"

namespace zemlin {

class AndroidNotification : public INotification {
public:
    explicit AndroidNotification(std::string payloadJson) : _payload(std::move(payloadJson)) {}

    std::optional<std::string> alert() const override;
    int badge() const override;
    std::optional<std::string> sound() const override;
    Value operator[](std::string_view key) const override { return payload()[key]; }

    /// A map, or null if the JSON is no object. The first read parses it, and throws what the reader throws.
    const Value& payload() const;

private:
    mutable Value _payload;  ///< Text until it is parsed.
};

}  // namespace zemlin
