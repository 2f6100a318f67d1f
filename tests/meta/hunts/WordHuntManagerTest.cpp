#include <atomic>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/hunts/WordHuntManager.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/Sha1Hex.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

const std::string KEY = "ABCD42XY";
const std::string WORD_SERVER_HOST = WebAddress::TryParse(Globals::BASE_URL.Get())->host;

/// The fields of a reply, signed as the word server signs them.
std::vector<std::string> Reply(const std::string& word, const std::string& secondsLeft, const std::string& key = KEY) {
    std::vector<std::string> fields = {"7", word, "2026", "", "6", "15", "10", "0", "0", secondsLeft};
    // The checksum skips its own field, 3, and puts the key and the secret where it would stand.
    // The parts are joined with no separator: for TRAIN and 3600 the text is 7TRAIN2026ABCD42XY,
    // the secret, then 61510003600. Another order gives another hash, and SHA1HashCheck would
    // refuse the reply.
    fields[3] =
        Sha1Hex(fields[0] + fields[1] + fields[2] + key + std::string(Globals::DAILY_QUEST_SECRET.defaultValue) +
                fields[4] + fields[5] + fields[6] + fields[7] + fields[8] + fields[9]);
    return fields;
}

/// A day's word, as a reply with the server's clock at 10:00 on that day, applied to the save.
void Deliver(const std::string& word, DateTime day) {
    // The clock goes first because the word comes with a duration, not a date: 14 hours after
    // 10:00 is midnight, so the word expires as the next day begins.
    UserSave::SetLastKnownServerTime(day + Duration::Hours(10));
    WordHuntManager::InitWordHunt(word, 14 * 60 * 60);
}

void Collect(const std::string& letters) {
    for (const char letter : letters) {
        WordHuntManager::PickedupLetter(letter);
    }
}

TEST(WordHuntManager, AcceptsOnlyRepliesThatTheKeySignsAndThatFitTheMask) {
    std::vector<std::string> upperCase = Reply("TRAIN", "3600");
    for (char& digit : upperCase[3]) {
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    }
    std::vector<std::string> nineFields = Reply("TRAIN", "3600");
    nineFields.pop_back();
    // The two checks are independent. A reply can be signed right and still be unusable, as with
    // 32 letters, or be usable under the wrong key. The unlocked mask has one bit per letter, and
    // 31 letters is the longest word that passes.
    const struct {
        const char* what;
        std::vector<std::string> fields;
        bool signedRight;
        bool usable;
    } cases[] = {
        {"a plain reply", Reply("TRAIN", "3600"), true, true},
        {"a checksum in capitals", upperCase, true, true},
        {"nine fields", nineFields, false, false},
        {"another key", Reply("TRAIN", "3600", "ZZZZ1ZZ"), false, true},
        {"31 letters", Reply(std::string(31, 'A'), "3600"), true, true},
        {"32 letters", Reply(std::string(32, 'A'), "3600"), true, false},
        {"seconds that are no number", Reply("TRAIN", "36x"), true, false},
        {"seconds beyond 32 bits", Reply("TRAIN", "99999999999"), true, false},
        {"no seconds", Reply("TRAIN", ""), true, false},
    };
    for (const auto& [what, fields, signedRight, usable] : cases) {
        EXPECT_EQ(WordHuntManager::SHA1HashCheck(fields, KEY), signedRight) << what;
        EXPECT_EQ(WordHuntManager::HasUsableContent(fields), usable) << what;
    }
}

TEST(WordHuntManager, MakesKeysOfFourCapitalsANumberAndTwoCapitals) {
    for (int i = 0; i < 200; ++i) {
        const std::string key = WordHuntManager::GenerateKey();
        // These bounds must stop the test, as the substr calls below count on them: size() - 6 is
        // unsigned and would wrap for a shorter key. The middle part has one to three digits, so
        // ABCD42XY with its 8 characters gives substr(4, 2), which is 42.
        ASSERT_GE(key.size(), 7u);
        ASSERT_LE(key.size(), 9u);
        const std::string number = key.substr(4, key.size() - 6);
        for (const char letter : key.substr(0, 4) + key.substr(key.size() - 2)) {
            EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << key;
        }
        EXPECT_TRUE(number == "0" || number[0] != '0') << key;
        EXPECT_LE(std::stoi(number), 998) << key;
    }
}

TEST(WordHuntManager, CollectsLettersInTheWordsOrderFillingTheFirstOpenPlace) {
    WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
    StartSave();
    TestScene scene;
    Deliver("COCOA", DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc));
    EXPECT_EQ(WordHuntManager::GetNewDailyLetter(), 'C');
    Collect("C");
    EXPECT_EQ(WordHuntManager::GetNewDailyLetter(), 'O');
    Collect("X");
    EXPECT_EQ(static_cast<int>(EventsSave::wordHuntUnlockedMask()), 0b1) << "a letter of no open place changes nothing";
    // The bits follow the letters of COCOA from the lowest up. The first C set bit 0; this O takes
    // bit 1, and this C finds bit 0 taken and goes to bit 2, giving 0b111.
    Collect("OC");
    EXPECT_EQ(static_cast<int>(EventsSave::wordHuntUnlockedMask()), 0b111);
    EXPECT_EQ(WordHuntManager::GetNewDailyLetter(), 'O');
    EXPECT_TRUE(WordHuntManager::HasTimeLeft());

    // O and A fill bits 3 and 4. The last letter also pays at once, with no separate claim.
    Collect("OA");
    EXPECT_TRUE(WordHuntManager::IsDailyWordComplete());
    EXPECT_EQ(WordHuntManager::GetNewDailyLetter(), WordHuntManager::NO_LETTER);
    EXPECT_FALSE(WordHuntManager::IsActiveDailyLetterEvent());
    EXPECT_TRUE(EventsSave::wordHuntPayedOut());
    EXPECT_EQ(EventsSave::wordHuntWordsInRow(), 1);

    // The same word again keeps what was found and paid.
    Deliver("COCOA", DateTime(2026, 6, 15, 0, 0, 0, DateKind::Utc));
    EXPECT_TRUE(WordHuntManager::IsDailyWordComplete());
    Collect("A");
    EXPECT_EQ(EventsSave::wordHuntWordsInRow(), 1) << "paid once";
}

TEST(WordHuntManager, PaysMoreForEachDayInARow) {
    StartSave();
    TestScene scene;
    const struct {
        int coins;
        bool box;
    } days[] = {{0, true}, {0, true}, {1050, false}, {1500, false}, {0, true}, {0, true}};
    DateTime day(2026, 6, 15, 0, 0, 0, DateKind::Utc);
    int streak = 0;
    for (const auto& [coins, box] : days) {
        const int before = InventorySave::coins();
        // Cleared for each day, or the flag from day 2 would still be set on day 3, which pays
        // coins.
        EventsSave::SetWillShowSMBAfterDailyChallenge(false);
        // Each day needs a new word, since the same word again would keep the old progress. The
        // cast makes fmt print a letter; 'A' + streak is an int and would give DAY65 instead of
        // DAYA.
        const std::string word = fmt::format("DAY{}", static_cast<char>('A' + streak));
        Deliver(word, day);
        Collect(word);
        ++streak;
        EXPECT_EQ(EventsSave::wordHuntWordsInRow(), streak);
        EXPECT_EQ(InventorySave::coins() - before, coins) << "day " << streak;
        EXPECT_EQ(EventsSave::willShowSMBAfterDailyChallenge(), box) << "day " << streak;
        bool todayCompleted = false;
        EXPECT_EQ(WordHuntManager::GetWordHuntDaysInARow(todayCompleted), streak);
        EXPECT_TRUE(todayCompleted);
        day += Duration::Hours(24);
    }
    // The argument counts from 0, so 4 is the fifth day. Later days repeat that reward, and after
    // six days the active index stays at 4.
    EXPECT_EQ(WordHuntManager::GetRewardForDay(4).mysteryBoxType, MysteryBoxType::Super);
    EXPECT_EQ(WordHuntManager::GetRewardForDay(9).mysteryBoxType, MysteryBoxType::Super);
    EXPECT_EQ(WordHuntManager::GetRewardForDay(0).mysteryBoxType, MysteryBoxType::Normal);
    EXPECT_EQ(WordHuntManager::GetWordHuntPayload().activeDayIndex, 4);
}

TEST(WordHuntManager, KeepsTheStreakOverTheNewYearButNotOverAMissedDay) {
    // The first word expires on 31 December, day 365 of 2026. A word for 31 December expires on
    // day 1 of 2027, so 365 followed by 1 has to count as neighbouring days, while a word for 1
    // January leaves a day out and the streak falls to 0.
    const struct {
        DateTime secondDay;
        int streak;
    } cases[] = {
        {DateTime(2026, 12, 31, 0, 0, 0, DateKind::Utc), 1},  // The word expires on the first of January.
        {DateTime(2027, 1, 1, 0, 0, 0, DateKind::Utc), 0},
    };
    for (const auto& [secondDay, streak] : cases) {
        InFreshProcess([&] {
            StartSave();
            TestScene scene;
            Deliver("ONE", DateTime(2026, 12, 30, 0, 0, 0, DateKind::Utc));  // Expires on day 365.
            Collect("ONE");
            Deliver("TWO", secondDay);
            // Starts as true so that the check below proves that the call wrote false.
            bool todayCompleted = true;
            EXPECT_EQ(WordHuntManager::GetWordHuntDaysInARow(todayCompleted), streak);
            EXPECT_FALSE(todayCompleted);
            const int before = InventorySave::coins();
            Collect("TWO");
            EXPECT_EQ(EventsSave::wordHuntWordsInRow(), streak + 1);
            EXPECT_EQ(InventorySave::coins(), before) << "the first two days pay boxes";
        });
    }
}

class WordServer : public testing::Test {
protected:
    WordServer() {
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        StartSave();
        BackendStandIn::Install();
        // Counts a request before passing it on to be answered, so tests can tell a word fetched
        // from the server from one the manager already had.
        Serve(Unowned([this](const WebRequest& request) {
            ++requests;
            return AnswerGameServer(request);
        }));
    }

    static void Serve(Web::Server server) { Web::Serve(WORD_SERVER_HOST, std::move(server)); }

    // Waits for a word to appear, so it helps only while the save has none; with an older word
    // still there it would return at once.
    bool DownloadAndWait() {
        WordHuntManager::instance().DownloadDaily();
        return scene.RunUntil([] { return !EventsSave::wordHuntDailyWord().empty(); }, 2s);
    }

    TestScene scene;
    std::atomic<int> requests = 0;
};

TEST_F(WordServer, GivesTheDaysWordWithTheServersClockOnceInTwoMinutes) {
    ASSERT_TRUE(DownloadAndWait());
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(EventsSave::wordHuntDailyWord(), "ROOFTOP");
    EXPECT_EQ(UserSave::lastKnownServerTime(), DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
    EXPECT_EQ(EventsSave::wordHuntExpireTime(), DateTime(2026, 6, 16, 0, 0, 0, DateKind::Utc));
    EXPECT_TRUE(WordHuntManager::HasTimeLeft());

    WordHuntManager::instance().DownloadDaily();
    scene.Step(5);
    EXPECT_EQ(requests, 1) << "asked again too soon";

    // A save that replaces this one within the two minutes gets the word without a request.
    EventsSave::SetWordHuntDailyWord("");
    // The manager has to put the word back from its own memory of the reply, because the save no
    // longer holds it.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(EventsSave::wordHuntDailyWord(), "ROOFTOP");
    EXPECT_EQ(requests, 1);

    WallClock::Set(DateTime(2026, 6, 16, 10, 0, 0, DateKind::Utc));
    WordHuntManager::instance().DownloadDaily();
    ASSERT_TRUE(scene.RunUntil([] { return EventsSave::wordHuntDailyWord() != "ROOFTOP"; }, 2s));
    EXPECT_EQ(EventsSave::wordHuntDailyWord(), "TUNNEL");
    EXPECT_EQ(requests, 2);
}

TEST_F(WordServer, RefusesASignedReplyWhoseSecondsOrWordDoNotFit) {
    // These replies carry a valid checksum, so their content alone must get them refused: text in
    // place of a number, 4294967296, which is one more than 32 unsigned bits hold, and 40 letters
    // against a limit of 31.
    const struct {
        std::string word;
        std::string seconds;
    } cases[] = {{"TRAIN", "soon"}, {"TRAIN", "4294967296"}, {std::string(40, 'B'), "3600"}};
    for (const auto& [word, seconds] : cases) {
        InFreshProcess([&] {
            WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
            StartSave();
            TestScene fresh;
            Serve(Unowned([word, seconds](const WebRequest& request) {
                // The manager makes its own key for the request, so the reply has to be signed
                // with the key sent in the form. Signed with another, it would fail the checksum
                // and the content check would go untested.
                const std::string key = WebForm::Decode(AsText(*request.body)).Find("key").value();
                const std::vector<std::string> fields = Reply(word, seconds, key);
                std::string body = fields.front();
                for (std::size_t field = 1; field < fields.size(); ++field) {
                    body += ';' + fields[field];
                }
                return WebReply{.code = 200, .body = ToBytes(body)};
            }));
            const CapturedConsole console;
            WordHuntManager::instance().DownloadDaily();
            fresh.Step(5);
            EXPECT_EQ(EventsSave::wordHuntDailyWord(), "") << seconds;
            // The clock in a refused reply is dropped along with its word, so the server time
            // stays at its default.
            EXPECT_EQ(UserSave::lastKnownServerTime(), DateTime()) << seconds;
            EXPECT_EQ(console.CountOf("Reply refused"), 1) << seconds;
        });
    }
}

}  // namespace
}  // namespace zemlin
