/*
 * Tests how profile pictures are addressed, queued, held back and announced, and what text a brag
 * post gets. A scripted web host notes each path asked for, so the tests can compare the exact
 * requests and their order. Picture passes run as routines on the manager and advance only while
 * the scene is stepped. The brag tests catch the description at the native feed dialog instead.
 */
#include <atomic>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/texts/Strings.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "save/facades/PlayerSave.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

/// The network's picture host as a test scripts it: profile "8" has no picture, and what is asked for is counted.
struct PictureHost : Object {
    PictureHost() {
        Web::Serve(WebAddress::TryParse(SocialManager::FACEBOOK_GRAPH_URL.Get())->host,
                   {this, [this](const WebRequest& request) {
                        paths.push_back(WebAddress::TryParse(request.url)->Target());
                        // Both replies are valid images with code 200, so only the size of 8 by 8
                        // gives away a missing picture. The slashes make the match cover the whole
                        // id: "/18/" doesn't count.
                        const int side = request.url.find("/8/") != std::string::npos ? 8 : 64;
                        return WebReply{.code = 200, .body = Image(side, side).EncodePng()};
                    }});
    }
    std::vector<std::string> paths;
};

SocialManager::FacebookProfiles Profiles(std::initializer_list<const char*> ids) {
    SocialManager::FacebookProfiles profiles;
    for (const char* id : ids) {
        // Starts each profile without a picture, which is what makes a pass ask for it.
        profiles.insert_or_assign(id, MakeShared<FacebookProfile>(FacebookProfile{id, id}));
    }
    return profiles;
}

TEST(SocialPictures, AsksForEachMissingPictureInTurnAndIgnoresWhatIsNoPicture) {
    SocialPhone phone;
    PictureHost host;
    const Ref<SocialManager> social = SocialManager::instance();
    // An id is one path segment, whatever it holds.
    const struct {
        const char* id;
        const char* segment;
    } addresses[] = {{"10", "10"}, {"7/../100002", "7%2F..%2F100002"}, {"1?width=9999#", "1%3Fwidth%3D9999%23"}};
    // Unescaped, "7/../100002" could lead to another profile's path, and the "?" in
    // "1?width=9999#" would begin the query early and push the real size into the fragment.
    // Escaped, each id stays a single segment.
    for (const auto& [id, segment] : addresses) {
        EXPECT_EQ(SocialManager::PictureAddress(id, SocialManager::SocialPictureSize::Normal),
                  SocialManager::FACEBOOK_GRAPH_URL.Get() + "/" + segment + "/picture?width=64&height=64");
    }
    std::vector<std::string> announced;
    SocialManager::facebookPictureDownloadedHandler.Add(
        Unowned([&](const Shared<FacebookProfile>& profile) { announced.push_back(profile->id); }));

    SocialManager::FacebookProfiles profiles = Profiles({"8", "11", "12"});
    // Already has a picture, so the pass skips it and only "8" and "11" are requested.
    profiles.at("12")->image = Texture::Create(Image(1, 1));
    const RoutineHandle pass = social->StartRoutine(social->DownloadFacebookPictures(profiles));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return !pass.IsRunning(); }));
    EXPECT_EQ(host.paths,
              (std::vector<std::string>{"/8/picture?width=64&height=64", "/11/picture?width=64&height=64"}));
    // The small image for "8" is neither announced nor stored, yet it doesn't stop the pass from
    // going on to "11".
    EXPECT_EQ(announced, std::vector<std::string>{"11"});
    EXPECT_FALSE(profiles.at("8")->image);
    EXPECT_EQ(profiles.at("11")->image->Width(), 64);
}

TEST(SocialPictures, TheRunHoldsThePassAfterItsCurrentPictureAndANewPassEndsTheOld) {
    SocialPhone phone;
    PictureHost host;
    const Ref<SocialManager> social = SocialManager::instance();
    // Paused before the pass starts: picture "1" is still fetched, and the pass then waits before
    // "2".
    social->SetPausePhotoDownloading(true);
    const RoutineHandle first = social->StartRoutine(social->DownloadFacebookPictures(Profiles({"1", "2", "3"})));
    phone.scene.Step(10);
    EXPECT_EQ(host.paths.size(), 1u) << "the first picture comes even in a run";
    const RoutineHandle second = social->StartRoutine(social->DownloadFacebookPictures(Profiles({"4", "5"})));
    phone.scene.Step(10);
    EXPECT_FALSE(first.IsRunning()) << "a newer pass ends the one that waits";
    social->SetPausePhotoDownloading(false);
    ASSERT_TRUE(phone.scene.RunUntil([&] { return !second.IsRunning(); }));
    // "2" and "3" are missing because the first pass was ended while it waited; it doesn't resume
    // once the pause is lifted.
    EXPECT_EQ(host.paths, (std::vector<std::string>{"/1/picture?width=64&height=64", "/4/picture?width=64&height=64",
                                                    "/5/picture?width=64&height=64"}));
}

TEST(SocialPictures, HandsOnAFriendsLargePictureOnlyToACaller) {
    SocialPhone phone;
    PictureHost host;
    const Ref<SocialManager> social = SocialManager::instance();
    const Shared<Friend> friendOnTheNetwork = MakeShared<Friend>();
    friendOnTheNetwork->fbProfile = Profiles({"10"}).at("10");
    // Without a callback nobody would receive the picture, so no request goes out. The few frames
    // give one time to show up.
    social->DownloadLargePictureForUser(friendOnTheNetwork, {});
    phone.scene.Step(3);
    EXPECT_TRUE(host.paths.empty());

    Ref<Texture> large;
    social->DownloadLargePictureForUser(friendOnTheNetwork,
                                        Unowned([&](Shared<Friend>, Ref<Texture> picture) { large = picture; }));
    ASSERT_TRUE(phone.scene.RunUntil([&] { return static_cast<bool>(large); }));
    EXPECT_EQ(host.paths, std::vector<std::string>{"/10/picture?width=300&height=300"});
    EXPECT_FALSE(friendOnTheNetwork->fbProfile->image) << "a large picture is not kept";
}

/// The brag's description, as the feed dialog gets it.
std::string Brag(SocialPhone& phone, const std::vector<std::pair<int, bool>>& friendScores) {
    // Stays empty if the dialog is never opened, as happens when not logged in. The script writes
    // to this local, so each call installs its own.
    std::string description;
    NativeBridge::SetScript(FacebookSession::JAVA_CLASS, "showDialog", Unowned([&](const ValueList& arguments) {
                                description = nlohmann::json::parse(arguments[1].AsText()).at("description");
                                return Value(true);
                            }));
    std::vector<Shared<Friend>> friends;
    int number = 0;
    for (const auto& [score, onTheNetwork] : friendScores) {
        const Shared<Friend> each = MakeShared<Friend>();
        each->score = score;
        // The number rises for friends outside the network too, so a name gives the position in
        // the list: the second entry is Friend2 whatever comes before it.
        const std::string name = "Friend" + std::to_string(++number);
        each->fbProfile =
            onTheNetwork ? MakeShared<FacebookProfile>(FacebookProfile{name, name, name + " Full"}) : nullptr;
        friends.push_back(each);
    }
    SocialManager::instance()->BragFacebook(friends);
    phone.scene.Step();
    return description;
}

TEST(SocialPosts, BragsOfTheFriendsOnTheNetworkThatTheHighScorePassed) {
    SocialPhone phone;
    const CapturedConsole console;
    EXPECT_EQ(Brag(phone, {}), "");
    EXPECT_EQ(console.CountOf("Not logged in to facebook"), 1);

    EXPECT_TRUE(phone.LogIn());
    PlayerSave::SetHighScore(5000);
    // Against a high score of 5000, 4000 counts, 3000 has no network profile and 6000 was not
    // beaten. One friend remains, so the message for one is used.
    EXPECT_EQ(Brag(phone, {{4000, true}, {3000, false}, {6000, true}}),
              Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_ONE"), "5000", "Android Device", "Friend1 Full"));
    // All five are beaten. The two best, 4000 and 3000, are named as Friend2 and Friend4, and the
    // other three appear only as the number 3.
    EXPECT_EQ(Brag(phone, {{100, true}, {4000, true}, {200, true}, {3000, true}, {300, true}}),
              Format(Strings::Get("FACEBOOK_BRAG_MESSAGE_BEAT_MANY"), "5000", "Android Device", "Friend2 Full",
                     "Friend4 Full", 3));
}

}  // namespace
}  // namespace zemlin
