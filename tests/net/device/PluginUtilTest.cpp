/*
 * Checks the tickets under which PluginUtil holds handlers until they are redeemed, and the names
 * it gives to bridge objects. Both ticket tests expect the first number to be 1, so each needs the
 * count to begin anew.
 */
#include <gtest/gtest.h>

#include "net/device/AndroidIncomingCallBridge.h"
#include "net/device/PluginUtil.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Answer = Delegate<int()>;

Answer Answering(int number) {
    return Unowned([number] { return number; });
}

TEST(PluginUtil, ATicketIsHandedOutOnceAndRedeemedOnce) {
    // An empty handler gets 0 and uses up no number.
    EXPECT_EQ(PluginUtil::CheckInHandler(Answer(), nullptr), 0);
    EXPECT_EQ(PluginUtil::CheckInHandler(Answering(10), nullptr), 1);
    // Asking for a ticket spends it, so the next handler gets 3.
    EXPECT_EQ(PluginUtil::GetNextTicket(), 2);
    EXPECT_EQ(PluginUtil::CheckInHandler(Answering(30), nullptr), 3);

    EXPECT_EQ(PluginUtil::CheckOutHandler<Answer>(3)(), 30);
    EXPECT_FALSE(PluginUtil::CheckOutHandler<Answer>(3));
    EXPECT_FALSE(PluginUtil::CheckOutHandler<Answer>(0));

    PluginUtil::RemoveAllHandlers();
    EXPECT_FALSE(PluginUtil::CheckOutHandler<Answer>(1));
    // Removing the handlers does not rewind the count.
    EXPECT_EQ(PluginUtil::GetNextTicket(), 4);
}

TEST(PluginUtil, RemovesOnlyOneOwnersHandlers) {
    const Object mine;
    const Object theirs;
    for (const Object* context : std::initializer_list<const Object*>{&mine, &theirs, nullptr, &mine}) {
        PluginUtil::CheckInHandler(Answering(1), context);
    }
    // Null names no owner: the handler checked in without a context keeps its ticket 3.
    EXPECT_EQ(PluginUtil::RemoveHandlers(nullptr), std::vector<int>());
    EXPECT_EQ(PluginUtil::RemoveHandlers(&mine), (std::vector{1, 4}));
    for (const int ticket : {1, 2, 3, 4}) {
        EXPECT_EQ(static_cast<bool>(PluginUtil::CheckOutHandler<Answer>(ticket)), ticket == 2 || ticket == 3);
    }
}

TEST(PluginUtil, NumbersOnlyTheNamesThatItChooses) {
    TestScene scene;
    for (const std::string suffix : {"", "01", "02"}) {
        EXPECT_EQ(PluginUtil::CreateBridgeObject<AndroidIncomingCallBridge>()->Name(),
                  "AndroidIncomingCallBridge" + suffix);
        // A name chosen by the plugin is repeated as it is, without a number.
        EXPECT_EQ(AndroidIncomingCallBridge::CreatePlugin()->Name(), "IncomingCallReceiverBridge");
    }
}

}  // namespace
}  // namespace zemlin
