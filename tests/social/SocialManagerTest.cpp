/*
 * Checks the manager's place in the scene, when it merges friends again, and how the age
 * restriction cuts off Facebook. Events and birthdays are fed in directly, and most effects are
 * read straight afterwards without stepping the scene.
 */
#include <gtest/gtest.h>

#include "data/options/AgeRestriction.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/time/CDateTime.h"
#include "save/refresh/AppRefreshHandler.h"
#include "social/SocialPhone.h"
#include "social/friends/Friend.h"

namespace zemlin {
namespace {

TEST(SocialManager, LivesAsTheLastChildOfTheDynamicRootAndIsMadeOnce) {
    SocialPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    EXPECT_EQ(SocialManager::instance(), social);
    const Ref<SceneObject> dynamic = Scene::Find("/_Root/Dynamic");
    ASSERT_TRUE(dynamic);
    const Transform& root = dynamic->Node();
    EXPECT_EQ(&social->Owner().Node(), &root.Child(root.ChildCount() - 1));
    EXPECT_EQ(social->Owner().Name(), "SocialManager");
}

TEST(SocialManager, MergesAgainAfterARefreshOfTheDataOrTheInterfaceOnly) {
    SocialPhone phone;
    const Ref<SocialManager> social = SocialManager::instance();
    // Recording starts after creation, which already merges once when there is nothing to wait
    // for. The memory warning adds nothing; the interface and data refreshes add one merge each,
    // making 2.
    const auto merged = phone.scene.Record(social->friendsConsolidatedHandler);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::MemoryWarning);
    EXPECT_EQ(merged.Count(), 0);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::UI);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(merged.Count(), 2);
    EXPECT_TRUE(social->consolidatedFriendsCompleted());
}

TEST(SocialManager, ARestrictedPlayerCantLogInAndIsLoggedOut) {
    SocialPhone phone;
    EXPECT_TRUE(phone.LogIn());
    phone.AwaitFriends();
    const Ref<SocialManager> social = SocialManager::instance();
    // 365 * 8 is 2920 days, so the player is about eight, which the assertion below confirms is
    // restricted.
    AgeRestriction::RegisterUserBirthday(CDateTime::Now() - Duration::Days(365 * 8));
    ASSERT_TRUE(AgeRestriction::isRestricted());
    EXPECT_FALSE(social->HasFacebookProfile());
    // Accepts either no list at all or an empty one.
    EXPECT_FALSE(social->friends() && !social->friends()->empty());
    EXPECT_FALSE(social->FacebookLogin());
    EXPECT_FALSE(social->HasFacebookAccessToken());
}

}  // namespace
}  // namespace zemlin
