#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/WallClock.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Sha1Hex.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const std::string SCRIPT = "/vd_dailyquests2.php";

// Callers unwrap the result with value(), so a request that nobody answers throws and fails the
// test.
std::optional<WebReply> Ask(const std::string& method, const std::string& body) {
    WebRequest request{.url = Globals::BASE_URL.Get() + SCRIPT, .method = method};
    request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    request.body = ToBytes(body);
    return Web::Answer(request);
}

std::vector<std::string> WordOfThe(DateTime now, const std::string& key) {
    WallClock::Set(now);
    const std::optional<WebReply> reply = Ask("POST", "key=" + key);
    EXPECT_EQ(reply.value().code, 200);
    return Text::Split(reply.value().Text(), ';');
}

class DailyWordScriptTest : public testing::Test {
protected:
    DailyWordScriptTest() {
        DeviceStandIn::Install();
        BackendStandIn::Install();
    }

    TestScene scene;
};

TEST_F(DailyWordScriptTest, SignsTheDaysWordAndItsClockWithTheKey) {
    const std::vector<std::string> fields = WordOfThe(DateTime(2026, 6, 15, 22, 30, 5, DateKind::Utc), "QWER7TY");
    // Guards the indexing below. Field 3 is the signature, and field 9 the seconds left until
    // midnight: from 22:30:05 that is 1 h 29 min 55 s, or 3600 + 1740 + 55 = 5395.
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[1], "ROOFTOP");
    EXPECT_EQ((std::vector<std::string>(fields.begin() + 4, fields.end())),
              (std::vector<std::string>{"6", "15", "22", "30", "5", "5395"}));
    EXPECT_EQ(fields[2], "2026");
    // The signature covers the other nine fields in their order, with the key and then the secret
    // between the year and the month.
    EXPECT_EQ(fields[3], Sha1Hex(fields[0] + fields[1] + fields[2] + "QWER7TY" +
                                 std::string(Globals::DAILY_QUEST_SECRET.defaultValue) + fields[4] + fields[5] +
                                 fields[6] + fields[7] + fields[8] + fields[9]));
}

TEST_F(DailyWordScriptTest, ChangesItsWordAtMidnightAndOnlyThen) {
    const std::string late = WordOfThe(DateTime(2026, 6, 15, 23, 59, 59, DateKind::Utc), "AAAA1AA")[1];
    EXPECT_EQ(WordOfThe(DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc), "AAAA1AA")[1], late);
    std::string previous = late;
    for (int day = 16; day < 30; ++day) {
        const std::vector<std::string> fields = WordOfThe(DateTime(2026, 6, day, 0, 0, 0, DateKind::Utc), "AAAA1AA");
        EXPECT_NE(fields[1], previous) << day;
        // At midnight sharp the whole new day is left, 24 * 60 * 60 seconds, and not 0.
        EXPECT_EQ(fields[9], "86400") << day;
        EXPECT_EQ(fields[1].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << fields[1];
        previous = fields[1];
    }
}

TEST_F(DailyWordScriptTest, AnswersOnlyAPostThatBringsAKey) {
    EXPECT_EQ(Ask("GET", "key=AAAA1AA").value().code, 404);
    EXPECT_EQ(Ask("POST", "").value().code, 400);
    EXPECT_EQ(Ask("POST", "other=1").value().code, 400);
}

}  // namespace
}  // namespace zemlin
