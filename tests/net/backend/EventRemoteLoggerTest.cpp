/*
 * Drives the event logger through sessions, clean-up and sending, with a clock the tests move by
 * hand and a scripted server. Saving turns a session into files in one folder, and the tests judge
 * the logger mainly by which files remain there. The logger is a single shared instance, so the
 * fixture sets its flags and service again for each test.
 */
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "ScriptedService.h"
#include "engine/app/Frame.h"
#include "engine/platform/Files.h"
#include "engine/runtime/time/WallClock.h"
#include "net/backend/EventRemoteLogger.h"
#include "net/device/DeviceUtility.h"
#include "save/store/SaveManager.h"
#include "storage/files/FileUtil.h"

namespace zemlin {
namespace {

constexpr float AMPLE_SECONDS = 20;

class EventLogTest : public testing::Test, public ScriptedService {
protected:
    EventLogTest() {
        SaveManager::Init();
        logger.isPartOfSample = logger.allowSaving = true;
        // The 120 is the pause limit in seconds that the session test probes with 119 and 120.
        logger.SetServiceInfo(base, 120);
    }

    static void Pass(Duration time) { WallClock::Set(WallClock::Utc() + time); }

    void WriteSession(int files) {
        Pass(Duration::Minutes(10));
        logger.StartSession();
        for (int file = 0; file < files; ++file) {
            // Moves the clock before each save, so no two files are written at the same instant.
            Pass(Duration::Seconds(1));
            logger.Save();
        }
    }

    std::vector<std::string> Unsent() const { return Files::List(folder); }
    static JsonDict Read(const std::string& file) { return JsonDict::Deserialize(AsText(FileUtil::Load(file))); }

    EventRemoteLogger& logger = EventRemoteLogger::instance();
    const std::string folder = DeviceUtility::GetUserDataPath() + "/event_logs";
};

TEST_F(EventLogTest, ASessionOutlastsShortPausesAndEndsOutsideTheSample) {
    // No session exists yet, so logging throws; CheckSessionRemoval then opens one because the
    // logger is part of the sample.
    EXPECT_THROW(logger.LogEvent("early"), InvalidOperationError);
    logger.CheckSessionRemoval();
    logger.LogEvent("run", {{"coins", 7}});
    // A pause of 119 seconds keeps the session, while one of 120 reaches the limit and leads to a
    // new session id.
    for (const int seconds : {119, 120}) {
        Frame::SetPaused(true);
        Pass(Duration::Seconds(seconds));
        Frame::SetPaused(false);
    }
    Pass(Duration::Seconds(1));
    // Leaving the sample makes the next check end the session, after which asking for its JSON
    // throws.
    logger.isPartOfSample = false;
    logger.CheckSessionRemoval();
    EXPECT_THROW(logger.GetSessionJSON(), InvalidOperationError);

    const std::vector<std::string> files = Unsent();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(Read(files[0]).GetList("Events").GetDict(0).GetDict("Stats").GetInt("coins"), 7);
    // The event went out with the first file, so the second file of the same session has none left
    // to repeat.
    EXPECT_TRUE(Read(files[1]).GetList("Events").Items().empty());
    EXPECT_EQ(Read(files[0]).GetString("SessionId"), Read(files[1]).GetString("SessionId"));
    EXPECT_NE(Read(files[1]).GetString("SessionId"), Read(files[2]).GetString("SessionId"));
    EXPECT_EQ(Read(files[2]).GetInt("Aborted"), 1);
}

TEST_F(EventLogTest, CleaningDropsDamagedAndOldFilesAndThenWholeSessions) {
    for (const int files : {10, 10, 7}) {
        WriteSession(files);
    }
    const std::vector<std::string> written = Unsent();
    Files::WriteText(folder + "/209901010000000000000", "damaged");
    logger.CleanupOldUnsentFiles();
    // Of 27 files the oldest 10 go, which is exactly the first session, and the damaged file goes
    // too. The sessions of 10 and 7 files stay complete.
    EXPECT_EQ(Unsent(), std::vector(written.begin() + 10, written.end()));

    Files::WriteText(folder + "/notes", "");
    Pass(Duration::Days(29));
    logger.CleanupOldUnsentFiles();
    // After 29 days the 17 remaining logs are too old, but a file whose name is not that of a log
    // is left alone.
    EXPECT_EQ(Unsent(), std::vector{folder + "/notes"});
}

TEST_F(EventLogTest, KeepsOnlyTheFilesThatMayStillBeDelivered) {
    WriteSession(5);
    const std::vector<std::string> written = Unsent();
    // Read before sending, because a delivered file is deleted.
    const Bytes oldest = FileUtil::Load(written[0]);
    // The 200 and the 404 each settle a file, so two of the five disappear. A 503 keeps its file
    // for later, and after the second one Send stops without a fifth request.
    Queue(200);
    Queue(404);
    Queue(503, "", {{"Retry-After", "5"}});
    Queue(503);
    logger.allowSending = true;
    logger.Send(AMPLE_SECONDS, 0);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].url, "https://service.example/api/v2/log");
    EXPECT_EQ(requests[0].body, oldest);

    // Neither a second argument above the first, 40 against 20, nor a missing network may cause a
    // request, so the count stays at 4.
    logger.Send(AMPLE_SECONDS, 2 * AMPLE_SECONDS);
    Web::SetReachability(Reachability::None);
    logger.Send(AMPLE_SECONDS, 0);
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_EQ(Unsent(), std::vector(written.begin() + 2, written.end()));
}

TEST_F(EventLogTest, PostsNoFileTwiceAfterASendWasGivenUp) {
    WriteSession(3);
    std::promise<void> release;
    int posts = 0;
    // Holds every post until the promise is fulfilled. The future is shared because the handler
    // waits on it once per request.
    Web::Serve(base.host, {this, [&posts, released = release.get_future().share()](const WebRequest&) {
                               released.wait();
                               ++posts;
                               return WebReply{.code = 200};
                           }});
    logger.allowSending = true;
    // Gives up after a fraction of a second while the first post is still held by the handler.
    logger.Send(0.2f, 0);
    EXPECT_FALSE(logger.isSending());

    logger.Send(0, 0);
    // Must come before the loop and JoinAll, since both wait for posts that the handler is
    // holding.
    release.set_value();
    while (logger.isSending()) {
        std::this_thread::yield();
    }
    // Joining first makes it sound to read the plain int that the handler increments on other
    // threads. Three posts for three files mean the abandoned one was not sent again.
    Threads::JoinAll();
    EXPECT_EQ(posts, 3);
    EXPECT_TRUE(Unsent().empty());
}

}  // namespace
}  // namespace zemlin
