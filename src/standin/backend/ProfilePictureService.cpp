#include <charconv>
#include <functional>

#include "engine/platform/web/WebAddress.h"
#include "engine/render/Image.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"

// The social network's public profile pictures. Every id with a picture gets a disc of its own colour; the network
// answers a profile without one with an 8 by 8 placeholder, as it does for id 0.

namespace zemlin {
namespace {

constexpr int PLACEHOLDER_SIDE = 8;
constexpr int LARGEST_SIDE = 512;

/// The side asked for by "width", within reason.
int SideOf(const std::string& query) {
    const std::size_t at = query.find("width=");
    int side = 0;
    if (at != std::string::npos) {
        std::from_chars(query.data() + at + 6, query.data() + query.size(), side);
    }
    return std::clamp(side, 16, LARGEST_SIDE);
}

Image Disc(const std::string& id, int side) {
    const std::size_t hash = std::hash<std::string>()(id);
    const Color32 colour{static_cast<std::uint8_t>(80 + hash % 150), static_cast<std::uint8_t>(80 + (hash >> 8) % 150),
                         static_cast<std::uint8_t>(80 + (hash >> 16) % 150), 255};
    Image picture(side, side, {235, 235, 235, 255});
    const float centre = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = static_cast<float>(y) + 0.5f - centre;
            if (dx * dx + dy * dy < centre * centre * 0.8f) {
                picture.Row(y)[x] = colour;
            }
        }
    }
    return picture;
}

}  // namespace

WebReply AnswerProfilePictureService(const WebRequest& request) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    const std::string suffix = "/picture";
    if (request.method != "GET" || !address || !address->path.ends_with(suffix) || address->path.size() < 2) {
        return {.code = HTTPStatus::NOT_FOUND};
    }
    const std::string id = address->path.substr(1, address->path.size() - 1 - suffix.size());
    const bool hasPicture =
        !id.empty() && id.find('/') == std::string::npos && id.find_first_not_of('0') != std::string::npos;
    const Image picture =
        hasPicture ? Disc(id, SideOf(address->query)) : Image(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, {200, 200, 200, 255});
    return {.code = HTTPStatus::OK, .headers = {{"Content-Type", "image/png"}}, .body = picture.EncodePng()};
}

}  // namespace zemlin
