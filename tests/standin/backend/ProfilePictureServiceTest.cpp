#include <optional>
#include <string>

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

Color32 Middle(const Image& picture) {
    return picture.At(picture.Width() / 2, picture.Height() / 2);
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
    EXPECT_EQ(Middle(*large), Middle(*mira)) << "one profile, one colour";
    const std::optional<Image> tomas = PictureOf("100003", Size::Normal);
    ASSERT_TRUE(tomas);
    EXPECT_NE(Middle(*tomas), Middle(*mira));

    // Both the friends lists and the tournament take 8 by 8 for a profile without a picture.
    const std::optional<Image> none = PictureOf("0", Size::Normal);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Width(), 8);
    EXPECT_EQ(none->Height(), 8);
}

}  // namespace
}  // namespace zemlin
