#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/platform/web/Web.h"
#include "engine/render/Image.h"
#include "social/SocialManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {
namespace {

using Size = SocialManager::SocialPictureSize;

/// The picture that the social network's host answers at the address the game asks it for; none for anything else.
std::optional<Image> PictureOf(const std::string& profileId, Size size) {
    const std::optional<WebReply> reply =
        Web::Answer({.url = SocialManager::PictureAddress(profileId, size), .method = "GET"});
    if (!reply || reply->code != 200 || reply->headers.Find("Content-Type") != "image/png") {
        return std::nullopt;
    }
    return Image::Decode(reply->body);
}

/// The colour at a point given in fractions of the side, from the bottom left.
Color32 At(const Image& picture, float x, float y) {
    return picture.At(static_cast<int>(x * static_cast<float>(picture.Width() - 1)),
                      static_cast<int>(y * static_cast<float>(picture.Height() - 1)));
}

Color32 Middle(const Image& picture) {
    return At(picture, 0.5f, 0.5f);
}

TEST(ProfilePictureService, DrawsEachProfileItsOwnPictureAtTheSizeAskedAndThePlaceholderForNone) {
    DeviceStandIn::Install();
    BackendStandIn::Install();
    const std::optional<Image> mira = PictureOf("100002", Size::Normal);
    ASSERT_TRUE(mira);
    EXPECT_EQ(mira->Width(), 64);
    EXPECT_EQ(mira->Height(), 64);
    const std::optional<Image> large = PictureOf("100002", Size::Large);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Width(), 300);
    EXPECT_EQ(Middle(*large), Middle(*mira)) << "one profile, one picture";
    EXPECT_EQ(At(*large, 0, 1), At(*mira, 0, 1));
    const std::optional<Image> tomas = PictureOf("100003", Size::Normal);
    ASSERT_TRUE(tomas);
    EXPECT_NE(At(*tomas, 0, 1), At(*mira, 0, 1)) << "each profile its own ground";

    // A photo fills its square. The game cuts pictures to the disc inside it, where a margin of another colour
    // would show as a ring: the ground of the corners must run on well inside that disc.
    for (const Image* picture : {&*mira, &*large, &*tomas}) {
        const Color32 ground = At(*picture, 0, 1);
        for (const auto [x, y] :
             {std::pair{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.12f, 0.5f}, {0.88f, 0.5f}, {0.5f, 0.9f}}) {
            EXPECT_EQ(At(*picture, x, y), ground) << picture->Width() << " at " << x << ", " << y;
        }
        EXPECT_NE(Middle(*picture), ground) << "a face in the middle";
    }

    // Both the friends lists and the tournament take 8 by 8 for a profile without a picture.
    const std::optional<Image> none = PictureOf("0", Size::Normal);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Width(), 8);
    EXPECT_EQ(none->Height(), 8);
}

}  // namespace
}  // namespace zemlin
