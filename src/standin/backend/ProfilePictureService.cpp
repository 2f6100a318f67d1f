#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/platform/web/WebAddress.h"
#include "engine/render/Image.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"

// The social network's public profile pictures. Every id with a picture gets a portrait of its own, head and shoulders
// on a ground that fills the whole square, as photos do: the game cuts them to discs and would show any margin as a
// ring. The network answers a profile without one with an 8 by 8 placeholder, as it does for id 0.

namespace zemlin {
namespace {

constexpr int PLACEHOLDER_SIDE = 8;
constexpr int LARGEST_SIDE = 512;

// Portraits are drawn in fractions of the side, from the bottom left, so that one profile looks the same at every size.
constexpr float HEAD_X = 0.5f;
constexpr float HEAD_Y = 0.56f;
constexpr float HEAD_RADIUS = 0.2f;
constexpr float HAIR_DROP = 0.04f;     ///< How far the hair's line lies above the head's middle.
constexpr float SHOULDERS_Y = -0.08f;  ///< Below the picture, so that only the top of the body shows.
constexpr float SHOULDERS_RADIUS = 0.42f;
constexpr float EYE_SPREAD = 0.075f;  ///< From the head's middle to each eye.
constexpr float EYE_Y = 0.53f;
constexpr float EYE_RADIUS = 0.022f;

constexpr Color32 SKINS[] = {{255, 219, 172, 255}, {241, 194, 125, 255}, {198, 134, 66, 255}, {141, 85, 36, 255}};
constexpr Color32 EYES{40, 32, 28, 255};

/// The side asked for by "width", within reason.
int SideOf(const std::string& query) {
    const std::size_t at = query.find("width=");
    int side = 0;
    if (at != std::string::npos) {
        std::from_chars(query.data() + at + 6, query.data() + query.size(), side);
    }
    return std::clamp(side, 16, LARGEST_SIDE);
}

/// A colour of its own for each seed, never too dark or too pale to read a face on.
Color32 ColourOf(std::size_t seed) {
    return {static_cast<std::uint8_t>(60 + seed % 170), static_cast<std::uint8_t>(60 + (seed >> 8) % 170),
            static_cast<std::uint8_t>(60 + (seed >> 16) % 170), 255};
}

/// How much of a pixel a disc covers, 0 to 1, with its edge smoothed over a pixel. Distances are in pixels.
float Cover(float distance, float radius) {
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

void Blend(Color32& pixel, Color32 over, float cover) {
    pixel = Color32::From(Lerp(pixel.ToColor(), over.ToColor(), cover));
}

Image Portrait(const std::string& id, int side) {
    const std::size_t hash = std::hash<std::string>()(id);
    const Color32 ground = ColourOf(hash);
    const Color32 shirt = ColourOf(hash >> 24);
    const Color32 hair = Color32::From(ColourOf(hash >> 40).ToColor() * Color{0.45f, 0.4f, 0.35f, 1});
    const Color32 skin = SKINS[(hash >> 5) % std::size(SKINS)];
    const float size = static_cast<float>(side);
    const auto distance = [size](float x, float y, float centreX, float centreY) {
        return std::hypot(x - centreX * size, y - centreY * size);
    };
    Image picture(side, side, ground);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = static_cast<float>(column) + 0.5f;
            const float y = static_cast<float>(row) + 0.5f;
            Color32& pixel = picture.Row(row)[column];
            Blend(pixel, shirt, Cover(distance(x, y, HEAD_X, SHOULDERS_Y), SHOULDERS_RADIUS * size));
            const float head = Cover(distance(x, y, HEAD_X, HEAD_Y), HEAD_RADIUS * size);
            const float aboveHairline = std::clamp(y - (HEAD_Y + HAIR_DROP) * size + 0.5f, 0.0f, 1.0f);
            Blend(pixel, skin, head);
            Blend(pixel, hair, head * aboveHairline);
            for (const float eyeX : {HEAD_X - EYE_SPREAD, HEAD_X + EYE_SPREAD}) {
                Blend(pixel, EYES, Cover(distance(x, y, eyeX, EYE_Y), std::max(EYE_RADIUS * size, 0.6f)));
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
    const Image picture = hasPicture ? Portrait(id, SideOf(address->query))
                                     : Image(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, {200, 200, 200, 255});
    return {.code = HTTPStatus::OK, .headers = {{"Content-Type", "image/png"}}, .body = picture.EncodePng()};
}

}  // namespace zemlin
