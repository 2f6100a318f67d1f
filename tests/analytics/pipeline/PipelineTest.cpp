#include <csignal>
#include <numeric>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "analytics/pipeline/AnalyticsManager.h"
#include "analytics/pipeline/AnalyticsSettings.h"
#include "analytics/pipeline/MinimalHTTPPost.h"
#include "analytics/pipeline/PersistentAnalyticsEventLog.h"
#include "analytics/pipeline/PostAnalyticsProvider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/backend/ServiceAddresses.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/cipher/EncryptedCTRStream.h"
#include "storage/compression/GZip.h"
#include "storage/json/JsonErrors.h"
#include "storage/streams/DiskStream.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {

/// An event of this test alone.
struct RunTestEvent : AnalyticsEvent {
    static void Describe(TypeBuilder<RunTestEvent>& type) {
        // The attribute name is what ends up in the JSON, so Delivered looks for "coins" in lower
        // case and not for the name of the field.
        type.Base<AnalyticsEvent>().Field("Coins", &RunTestEvent::Coins, SerializedAsAttribute{"coins"});
    }
    std::string EventName() const override { return "test_run"; }
    int Coins = 0;
};

/// Steps the pipeline's routines, as the game's analytics component does.
class PipelineHost : public Component, public ICoroutineHandler {
public:
    static void Describe(TypeBuilder<PipelineHost>& type) { type.Base<Component>(); }
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
};

ENGINE_REGISTER(RunTestEvent);
ENGINE_REGISTER(PipelineHost);

/// Plays the log's worker by hand, while no worker thread runs, to set up what a thread switch at an unlucky moment
/// would.
struct PersistentAnalyticsEventLogWorkerProbe {
    /// An upload's deletion and its next request both reach the log after the worker has looked for a deletion; the
    /// worker goes on to serve the request.
    static Shared<AsyncRes> ConsumeAndRequestAfterTheWorkerLooked(PersistentAnalyticsEventLog& log) {
        // The worker must be stopped first, by Shutdown, since this writes the log's fields from
        // the test's own thread. The flag and the request are both set before the answer is made,
        // so the log sees a deletion still pending at the moment it serves the next request.
        auto request = MakeShared<AsyncRes>();
        log._consumeChunk = true;
        {
            const std::lock_guard guard(log._lock);
            log._getChunkAsyncRes = request;
        }
        // Runs on the calling thread, so the caller can read the answer at once instead of polling
        // IsReady.
        log.AnswerChunkRequest(request);
        return request;
    }
};

namespace {

using enum ProcessAnalyticsEventsResponse;
using namespace std::chrono_literals;

/// The plain text of an enciphered log file.
std::string PlainTextOf(const std::string& path) {
    auto reader = EncryptedCTRStream::ReadStream(std::make_unique<DiskStream>(path, FileOpening::Read));
    std::string text;
    std::uint8_t block[4096];
    // A read may bring less than a full block, so only the bytes reported are appended; zero marks
    // the end of the stream.
    for (std::size_t read = reader->Read(block); read > 0; read = reader->Read(block)) {
        text.append(reinterpret_cast<const char*>(block), read);
    }
    return text;
}

/// A phone with the backend's analytics service, and a pipeline whose log lives in a scratch folder.
struct Pipeline {
    Pipeline() {
        DeviceStandIn::Install();
        BackendStandIn::Install();
        // The handler holds its own share of the request list, so the list lives as long as either
        // of them. A request is recorded before it is answered, which means that a refused one
        // would be listed too.
        Web::Serve(host, Unowned([requests = requests](const WebRequest& request) {
                       requests->push_back(request);
                       return AnswerAnalytics(request);
                   }));
    }

    static WebReply AnswerAnalytics(const WebRequest& request);

    // Sizes are in kilobytes: the first is the length at which the buffer becomes a chunk, the
    // second limits what all the chunks may take up. The small defaults suit tests that post few
    // events.
    Shared<PersistentAnalyticsEventLog> MakeLog(int chunkKB = 1, int storageKB = 4) {
        return MakeShared<PersistentAnalyticsEventLog>(folder.Path(), chunkKB, storageKB);
    }

    // The poster and the manager share one host component, so the routines of both advance when
    // the scene steps.
    Shared<AnalyticsManager> MakeManager(Shared<PersistentAnalyticsEventLog> log) {
        auto provider = MakeShared<PostAnalyticsProvider>(
            ServiceAddresses::ANALYTICS.Get(), AnalyticsSettings::DefaultApplicationID,
            AnalyticsSettings::DefaultApiVersion, "zemlintrek/01.00.00", AnalyticsSettings::ConfiguredKey(),
            MakeShared<MinimalHTTPPost>(hostComponent, AnalyticsSettings::DefaultWebRequestTimeoutSeconds));
        return MakeShared<AnalyticsManager>(provider, std::move(log), *hostComponent);
    }

    /// Steps until the manager's flush has ended, giving the log's worker real time between the frames.
    void Settle(const AnalyticsManager& manager) {
        EXPECT_TRUE(scene.RunUntil(
            [&manager] {
                // Frames in the scene pass without real time, while the log's worker is a real
                // thread. Without this pause the frames could run far ahead of the worker that the
                // flush is waiting for.
                std::this_thread::sleep_for(2ms);
                return !manager.InFlush();
            },
            10s));
    }

    /// The events that reached the service, by their coins.
    std::vector<int> Delivered() const {
        // Unpacks request bodies in the order of arrival: each is a gzipped JSON array of
        // envelopes, with the event's fields under "event". A chunk sent twice would show its
        // coins twice, so comparing the whole list also catches repeats.
        std::vector<int> coins;
        for (const WebRequest& request : *requests) {
            const Bytes inflated = GZip::DecompressBytes(*request.body);
            const nlohmann::json chunk = nlohmann::json::parse(AsText(inflated));
            for (const auto& event : chunk) {
                coins.push_back(event["event"]["coins"]);
            }
        }
        return coins;
    }

    ScratchFolder folder;
    TestScene scene;
    // Must stay below scene, because members are initialised in the order of declaration and this
    // one is created by the scene.
    Ref<PipelineHost> hostComponent = scene.Add<PipelineHost>();
    // Taken from the configured address, so that the handler is registered for the host the
    // provider really posts to. The address has to parse, as the result is dereferenced unchecked.
    std::string host = WebAddress::TryParse(ServiceAddresses::ANALYTICS.Get())->host;
    Shared<std::vector<WebRequest>> requests = MakeShared<std::vector<WebRequest>>();
};

WebReply Pipeline::AnswerAnalytics(const WebRequest& request) {
    return AnswerAnalyticsService(request);
}

/// Writes an enciphered log file, as the log itself would, holding that plain text.
void WritePlainText(const std::string& path, std::string_view text) {
    // The writer is destroyed on return, which closes the file before a log opens it.
    auto writer = EncryptedCTRStream::WriteStream(std::make_unique<DiskStream>(path, FileOpening::CreateNew));
    writer->Write(AsBytes(text));
}

// Spins until the worker has answered. The log takes one request at a time, so no other may be
// outstanding when this is called.
Shared<AsyncRes> WaitForChunk(PersistentAnalyticsEventLog& log) {
    Shared<AsyncRes> answer = log.GetNextChunkForServerAsync();
    while (!answer->IsReady) {
        std::this_thread::yield();
    }
    return answer;
}

/// The plain text of an answer to a chunk request; empty when it brought nothing.
std::string ChunkText(const AsyncRes& answer) {
    // The copy into a string is made within the same expression, while the decompressed bytes
    // still exist.
    return answer.Result ? std::string(AsText(GZip::DecompressBytes(*answer.Result))) : "";
}

// Posts one event per number, with the end left out: from 7 to 8 posts the single event 7.
void PostCoins(AnalyticsManager& manager, int from, int to) {
    for (int coins = from; coins < to; ++coins) {
        RunTestEvent event;
        event.Coins = coins;
        manager.PostEvent(event);
    }
}

TEST(AnalyticsManager, WritesEachEventInItsEnvelopeWithTheStampsFirst) {
    InFreshProcess([] {
        Pipeline pipeline;
        Shared<AnalyticsManager> manager = pipeline.MakeManager(pipeline.MakeLog());
        manager->SetUserID("0f8fad5b-d9cb-469f-a165-70867728950e");
        manager->SetGameVersion("1.69.0");
        std::vector<std::string> posted;
        manager->OnEventPosted.Add(Unowned([&posted](const std::string& json) { posted.push_back(json); }));
        PostCoins(*manager, 7, 8);

        ASSERT_EQ(posted.size(), 1U);
        // An ordered_json keeps the keys as they were written; the plain json type sorts them, and
        // the check of their order below would then mean nothing.
        const nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(posted[0]);
        EXPECT_EQ(envelope["name"], "test_run");
        std::vector<std::string> keys;
        for (const auto& [key, value] : envelope["event"].items()) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"uid", "id", "client_version", "created_at", "coins"}));
        EXPECT_EQ(envelope["event"]["uid"], "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(envelope["event"]["client_version"], "1.69.0");
        EXPECT_EQ(envelope["event"]["coins"], 7);
        // As long as the user id above: 32 digits and four hyphens.
        EXPECT_EQ(std::string(envelope["event"]["id"]).size(), 36U);
        // This event was built on its own and never posted, yet it knows the user. The id is
        // therefore shared by events rather than handed over on posting, and would carry over into
        // another test run in the same process.
        EXPECT_EQ(RunTestEvent().ToString(), "RunTestEvent for user 0f8fad5b-d9cb-469f-a165-70867728950e");

        // These 14 characters are accepted here; the limit strikes only when an event is posted.
        // It must do so before OnEventPosted is raised, so the count of posted events stays at
        // one.
        manager->SetGameVersion("1.69.0-beta.12");
        CapturedConsole console;
        EXPECT_THROW(PostCoins(*manager, 8, 9), SizeLimitException) << "a version of more than 12 characters";
        EXPECT_EQ(posted.size(), 1U);
        manager->Shutdown();
    });
}

TEST(AnalyticsEvent, WritesTimesToTheMillisecondInUtc) {
    // The milliseconds are padded to three digits, so 42 becomes .042, just as month 3 becomes 03.
    EXPECT_EQ(AnalyticsEvent::GetTimeText(DateTime(2026, 3, 1, 9, 5, 7) + Duration::Milliseconds(42)),
              "2026-03-01T09:05:07.042Z");
}

TEST(AnalyticsManager, UploadsEveryChunkInTurnAndDeletesWhatTheServiceTook) {
    InFreshProcess([] {
        Pipeline pipeline;
        // Small chunks force several uploads, while 64 kilobytes of storage leave room for all
        // thirty events; with too little, the log would drop some and the delivered list would
        // have holes.
        Shared<PersistentAnalyticsEventLog> log = pipeline.MakeLog(1, 64);
        Shared<AnalyticsManager> manager = pipeline.MakeManager(log);
        // Started on purpose before there is a user id. The flush stays in progress without
        // sending, and SetUserID below lets it go on.
        manager->Flush();
        PostCoins(*manager, 0, 30);  // Several chunks of a kilobyte.
        pipeline.scene.Step();
        EXPECT_TRUE(pipeline.requests->empty()) << "a flush before the user id waits for it";

        int started = 0;
        manager->OnSendEventsChunkToServerStarted.Add(Unowned([&started] { ++started; }));
        manager->SetUserID("0f8fad5b-d9cb-469f-a165-70867728950e");
        manager->Flush();  // Already running: nothing more.
        pipeline.Settle(*manager);
        // A lower bound, since the exact number of chunks depends on the length of the envelopes.
        // The next check ties it to the requests: one for each chunk started, so nothing was
        // retried.
        EXPECT_GE(started, 3);
        EXPECT_EQ(static_cast<int>(pipeline.requests->size()), started);
        EXPECT_EQ(manager->LastFlushServerResponse(), AcceptedByServer);
        std::vector<int> expected(30);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(pipeline.Delivered(), expected) << "in the order posted";
        // Acceptance by the service must also have removed the chunks from disk, or the next flush
        // would send them again.
        EXPECT_FALSE(log->HasData());
        EXPECT_FALSE(Files::Exists(log->GetChunkFilename(0)));

        const WebRequest& first = pipeline.requests->front();
        EXPECT_EQ(first.url, "https://analytics.zemlin.example/zemlintrek/analytics");
        EXPECT_EQ(first.headers.Find("X-Api-Version"), "4.0");
        EXPECT_EQ(first.headers.Find("User-Agent"), "zemlintrek/01.00.00");
        EXPECT_EQ(first.headers.Find("Content-Encoding"), "gzip");

        const std::size_t before = pipeline.requests->size();
        manager->Flush();
        pipeline.Settle(*manager);
        EXPECT_EQ(pipeline.requests->size(), before) << "an empty log sends nothing";
        manager->Shutdown();
    });
}

TEST(AnalyticsManager, KeepsAChunkThatNeverArrivedAndDropsOneThatWasRefused) {
    const struct {
        const char* what;
        WebReply reply;
        int attempts;
        ProcessAnalyticsEventsResponse response;
        bool kept;
    } cases[] = {
        {"server error", {.code = 503}, 2, BackendUnavailable, true},
        {"connection cut", WebReply::Failure("Connection reset by peer"), 1, RequestError, true},
        {"no answer at all", WebReply::Failure(""), 2, BackendUnavailable, true},
        {"refused", {.code = 400}, 2, AcceptedByServer, false},
        {"accepted, but not with 200", {.code = 201}, 2, AcceptedByServer, false},
    };
    // Each row gets its own process and scratch folder, so a chunk kept by one cannot reach the
    // next.
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            Pipeline pipeline;
            int attempts = 0;
            const WebReply reply = row.reply;
            // Takes the place of the handler set up by Pipeline, so these attempts are counted
            // here and not recorded in requests.
            Web::Serve(pipeline.host, Unowned([&attempts, reply](const WebRequest&) {
                           ++attempts;
                           return reply;
                       }));
            // At 64 kilobytes the three events fit into a single chunk, so the number of attempts
            // is the number of tries for that one chunk.
            Shared<PersistentAnalyticsEventLog> log = pipeline.MakeLog(64, 256);
            Shared<AnalyticsManager> manager = pipeline.MakeManager(log);
            manager->SetUserID("0f8fad5b-d9cb-469f-a165-70867728950e");
            PostCoins(*manager, 0, 3);
            CapturedConsole console;
            manager->Flush();
            pipeline.Settle(*manager);
            if (row.kept) {
                // A 503 or a failure without a text is tried twice before the flush gives up,
                // while a reset connection ends it after the first try.
                EXPECT_EQ(attempts, row.attempts);
                EXPECT_EQ(manager->LastFlushServerResponse(), row.response);
                // The flush had already turned the buffer into chunk 0; a failed upload leaves
                // that file in place for a later one.
                EXPECT_TRUE(Files::Exists(log->GetChunkFilename(0)));
                EXPECT_TRUE(log->HasData());
            } else {
                EXPECT_EQ(attempts, 1) << "refused chunks are not retried";
                EXPECT_EQ(manager->LastFlushServerResponse(), RejectedByServer);
                EXPECT_FALSE(log->HasData());
            }

            // The next flush, with the service back, delivers what was kept.
            pipeline.requests->clear();
            Web::Serve(pipeline.host, Unowned([requests = pipeline.requests](const WebRequest& request) {
                           requests->push_back(request);
                           return AnswerAnalyticsService(request);
                       }));
            manager->Flush();
            pipeline.Settle(*manager);
            // A kept chunk arrives whole and once. After a refusal the log is empty, so this flush
            // sends nothing and the list stays empty.
            EXPECT_EQ(pipeline.Delivered(), row.kept ? (std::vector<int>{0, 1, 2}) : std::vector<int>{});
            manager->Shutdown();
        });
    }
}

TEST(PostAnalyticsProvider, SignsTheMethodThePathAndTheDigest) {
    // Worked out apart from the game, with Python's hmac module.
    const PostAnalyticsProvider provider("https://a.example", "zemlintrek", "4.0", "agent", ToBytes("secret"), nullptr);
    const WebHeaders headers =
        provider.GenerateHeaders("POST", "/zemlintrek/analytics", "11FxOYiYfpMxmANj4kGJzg==", true);
    EXPECT_EQ(headers.Find("Content-Md5"), "11FxOYiYfpMxmANj4kGJzg==");
    EXPECT_EQ(headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(headers.Find("Authorization"), "6cMmYhLrlvfaxvxeXO2Qr/cONfY=");

    // With no digest to send, Content-Md5 must be absent altogether rather than present with an
    // empty value. The name ends in an underscore because unsigned is a keyword.
    const WebHeaders unsigned_ = provider.GenerateHeaders("POST", "/zemlintrek/analytics", "", true);
    EXPECT_FALSE(unsigned_.Find("Content-Md5"));
    EXPECT_FALSE(unsigned_.Find("Content-Encoding"));
}

TEST(PostAnalyticsProvider, TurnsEachAnswerIntoAnOutcome) {
    const struct {
        int code;
        const char* error;
        ProcessAnalyticsEventsResponse response;
        bool logged;
    } cases[] = {
        {200, "", AcceptedByServer, false},
        {201, "", RejectedByServer, true},
        {302, "", RejectedByServer, true},
        {404, "", RejectedByServer, true},
        {500, "", BackendUnavailable, false},
        {503, "", BackendUnavailable, false},
        {599, "", BackendUnavailable, false},
        {0, "", BackendUnavailable, false},
        {0, "SSL handshake failed", BackendUnavailable, false},
        {0, "Could not resolve host", RequestError, true},
    };
    // Only 200 counts as accepted; other codes below 500 are refusals, and 500 to 599 mean that
    // the service is down. Code 0 stands for no status at all, and then the error text decides: an
    // unresolved host is a RequestError, while an empty text or a failed handshake counts as an
    // unavailable backend.
    for (const auto& [code, error, response, logged] : cases) {
        // A new capture for each row keeps one row's errors out of the next row's count.
        CapturedConsole console;
        EXPECT_EQ(PostAnalyticsProvider::ToResponse(code, "body", error, 10, 20, "https://a.example/x"), response)
            << code << " " << error;
        EXPECT_EQ(console.Texts(ConsoleKind::Error).size(), logged ? 1U : 0U) << code << " " << error;
    }
}

TEST(MinimalHTTPPost, ReadsTheCodeFromTheStatusLine) {
    const struct {
        const char* line;
        int code;
    } cases[] = {
        {"HTTP/1.1 200 OK", 200}, {"HTTP/1.1 503 ", 503}, {"HTTP/1.1 200", 0}, {"HTTP/1.1 abc OK", 0}, {"", 0}};
    for (const auto& [line, code] : cases) {
        CapturedConsole console;
        // The code must be a number with a space after it. "HTTP/1.1 503 " passes with an empty
        // reason, whereas "HTTP/1.1 200" lacks the second space and gives 0, like any line that
        // cannot be read.
        EXPECT_EQ(MinimalHTTPPost::ParseResponseCode(line), code) << line;
    }
}

TEST(PersistentAnalyticsEventLog, KeepsItsEventsEncipheredAcrossARestart) {
    InFreshProcess([] {
        ScratchFolder folder;
        {
            // The inner block ends this log's life before a second one opens the same folder, as a
            // restart would.
            PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
            log.Append(R"({"a":1})");
            log.Append(R"({"b":2})");
            log.Shutdown();
        }
        const std::string buffer = Paths::Combine(folder.Path(), "Quex_Analytics_Buffer.log");
        // The closing bracket is added only when the events are handed out, so that a later run
        // can go on appending to the same array.
        EXPECT_EQ(PlainTextOf(buffer), R"([{"a":1},{"b":2})") << "the buffer stays open";
        EXPECT_EQ(AsText(Files::Read(buffer)).find(R"("a")"), std::string::npos) << "nothing in the clear";

        PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
        EXPECT_TRUE(log.HasData());
        log.Append(R"({"c":3})");
        Shared<AsyncRes> chunk = log.GetNextChunkForServerAsync();
        // A second request while the first is outstanding is an error by the caller, reported by
        // an exception instead of being queued.
        EXPECT_THROW(log.GetNextChunkForServerAsync(), InvalidOperationError);
        while (!chunk->IsReady) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(chunk->Result);
        const Bytes inflated = GZip::DecompressBytes(*chunk->Result);
        const std::string plain(AsText(inflated));
        EXPECT_EQ(plain, R"([{"a":1},{"b":2},{"c":3}])");
        // ChunkLength measures the text before compression: three events of 7 characters, two
        // commas and two brackets make 25.
        EXPECT_EQ(chunk->ChunkLength, static_cast<int>(plain.size()));
        // Only asks for the deletion. Shutdown lets the worker finish it, so the folder can be
        // checked afterwards.
        log.ConsumeChunk();
        log.Shutdown();
        EXPECT_FALSE(log.HasData());
        EXPECT_TRUE(Files::List(folder.Path()).empty());
    });
}

TEST(PersistentAnalyticsEventLog, ClosesTheGapsBetweenChunksOfAnEarlierRun) {
    InFreshProcess([] {
        ScratchFolder folder;
        const auto chunk = [&folder](int index) {
            return Paths::Combine(folder.Path(), "Quex_Analytics_Chunk_" + std::to_string(index) + ".log");
        };
        // Chunks 1 and 3 must become 0 and 1 in the same order, since chunks are numbered without
        // gaps and sent oldest first. Their contents are not enciphered logs, so this also shows
        // that the files are moved without being read as such.
        Files::WriteText(chunk(1), "one");
        Files::WriteText(chunk(3), "three");
        PersistentAnalyticsEventLog log(folder.Path(), 1, 4);
        EXPECT_EQ(Files::ReadText(chunk(0)), "one");
        EXPECT_EQ(Files::ReadText(chunk(1)), "three");
        EXPECT_FALSE(Files::Exists(chunk(3)));
    });
}

TEST(PersistentAnalyticsEventLog, RefusesAnEventLongerThanAChunk) {
    InFreshProcess([] {
        ScratchFolder folder;
        PersistentAnalyticsEventLog log(folder.Path(), 1, 4);
        CapturedConsole console;
        // The limit of a kilobyte is inclusive: 1024 characters are taken and 1025 refused.
        log.Append(std::string(1024, 'x'));
        log.Append(std::string(1025, 'y'));
        // Length is counted in UTF-16 units. This event has 1026 bytes in UTF-8 but 2 + 1022 =
        // 1024 units, so it fits. The next has 1024 code points but 1025 units, so it is refused.
        log.Append("\xF0\x9F\x9A\x82" + std::string(1022, 'z'));  // A locomotive counts twice, so 1024.
        log.Append("\xF0\x9F\x9A\x82" + std::string(1023, 'z'));
        log.Shutdown();
        EXPECT_EQ(console.Texts(ConsoleKind::Error).size(), 2U);
        EXPECT_TRUE(log.HasData());
    });
}

TEST(PersistentAnalyticsEventLog, DropsEventsOnceTheChunksFillTheStorage) {
    InFreshProcess([] {
        ScratchFolder folder;
        PersistentAnalyticsEventLog log(folder.Path(), 1, 3);
        // With its quotes an event has 302 characters, so forty come to about 12 kilobytes, far
        // beyond the three allowed.
        const std::string event = "\"" + std::string(300, 'e') + "\"";
        for (int count = 0; count < 40; ++count) {
            log.Append(event);
        }
        log.Shutdown();
        int chunks = 0;
        // Chunks are numbered from 0 without gaps, so the first name without a file gives their
        // count.
        while (Files::Exists(log.GetChunkFilename(chunks))) {
            ++chunks;
        }
        EXPECT_EQ(chunks, 4) << "as many as three kilobytes hold, plus one";
        EXPECT_FALSE(Files::Exists(log.LogWriteFilePath())) << "no room for a buffer";

        // Shutdown is not final: a later Append is still handled, and the next Shutdown again
        // waits for it. Here that shows the event was dropped and not merely delayed.
        log.Append(event);
        log.Shutdown();
        EXPECT_FALSE(Files::Exists(log.LogWriteFilePath())) << "full: dropped";

        // Deletes the oldest chunk, and the others move down one place, which is why index 3 is
        // the one that becomes free.
        log.ConsumeChunk();
        log.Shutdown();
        log.Append(event);
        log.Shutdown();
        EXPECT_FALSE(Files::Exists(log.GetChunkFilename(3)));
        EXPECT_EQ(PlainTextOf(log.LogWriteFilePath()), "[" + event) << "room again after an upload";
    });
}

TEST(PersistentAnalyticsEventLog, SendsEachChunkOnceWhenAnUploadDeletesAndAsksAgainAtOnce) {
    InFreshProcess([] {
        ScratchFolder folder;
        PersistentAnalyticsEventLog log(folder.Path(), 1, 64);
        const std::string padding(600, 'p');
        for (int number = 1; number <= 4; ++number) {  // Two to a chunk of a kilobyte.
            // Doubled braces are fmt's way to write a single one. An event has 616 characters, so
            // the buffer holds 617 after the first and 1234 after the second; it is closed once it
            // has passed the kilobyte, not before.
            log.Append(fmt::format(R"({{"n":{},"pad":"{}"}})", number, padding));
        }
        log.Shutdown();
        // The second pair is a closed chunk as well, so the test does not depend on the buffer
        // being turned into one.
        ASSERT_TRUE(Files::Exists(log.GetChunkFilename(1)));

        const auto numbers = [](const AsyncRes& answer) {
            std::vector<int> found;
            for (const auto& event : nlohmann::json::parse(ChunkText(answer))) {
                found.push_back(event["n"]);
            }
            return found;
        };
        EXPECT_EQ(numbers(*WaitForChunk(log)), (std::vector<int>{1, 2}));
        // Stops the worker, so that the probe may play its part without a second thread touching
        // the same fields.
        log.Shutdown();
        // The service took it: the manager deletes it and asks for the next one in the same call.
        EXPECT_EQ(numbers(*PersistentAnalyticsEventLogWorkerProbe::ConsumeAndRequestAfterTheWorkerLooked(log)),
                  (std::vector<int>{3, 4}));
        log.ConsumeChunk();
        log.Shutdown();
        EXPECT_FALSE(log.HasData());
        EXPECT_TRUE(Files::List(folder.Path()).empty());
    });
}

TEST(PersistentAnalyticsEventLog, CutsOffWhatAKillLeftOfAWriteBeforeWritingOn) {
    const struct {
        const char* what;
        // The buffer's plain text as the killed process left it; sent below is the whole chunk
        // expected once one more event has been appended.
        const char* left;
        const char* sent;
    } cases[] = {
        {"a separator without its event", R"([{"old":1},)", R"([{"old":1},{"new":2}])"},
        {"half an event", R"([{"old":1},{"ne)", R"([{"old":1},{"new":2}])"},
        {"half an event whose text holds brackets", R"([{"old":1},{"t":"},{\"x\":[]"},{"t":"]},)",
         R"([{"old":1},{"t":"},{\"x\":[]"},{"new":2}])"},
        {"a closing bracket", R"([{"old":1}])", R"([{"old":1},{"new":2}])"},
        {"nothing whole", R"([{"o)", R"([{"new":2}])"},
        {"nothing but the bracket", "[", R"([{"new":2}])"},
    };
    // The log has to cut back to the end of the last whole event, or to the opening bracket if
    // there is none. Finding that place means following strings and their escapes: in the third
    // case the brackets and commas inside the text must not be taken for the end of an event.
    for (const auto& [what, left, sent] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(what);
            ScratchFolder folder;
            WritePlainText(Paths::Combine(folder.Path(), "Quex_Analytics_Buffer.log"), left);
            PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
            log.Append(R"({"new":2})");
            const std::string text = ChunkText(*WaitForChunk(log));
            EXPECT_EQ(text, sent);
            EXPECT_NO_THROW((void)nlohmann::json::parse(text));
            log.Shutdown();
        });
    }
}

TEST(PersistentAnalyticsEventLog, WritesAllOfAnEventOrNoneOfItOnAFullDisk) {
    InFreshProcess([] {
        ScratchFolder folder;
        PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
        log.Append(R"({"a":1})");
        log.Shutdown();
        const std::string buffer = log.LogWriteFilePath();
        // The plain text so far is 8 characters long and keeps its length when enciphered in CTR
        // mode; the other 32 bytes are the file's header.
        ASSERT_EQ(Files::Size(buffer), 32 + 8);

        // The disk fills up five bytes into the next event.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, so the process may raise it again to the saved value.
        const rlimit roomy = limit;
        // The next event needs 12 bytes with its comma, so the write breaks off after five of
        // them, at byte 45.
        limit.rlim_cur = 32 + 8 + 5;
        setrlimit(RLIMIT_FSIZE, &limit);
        {
            CapturedConsole console;
            log.Append(R"({"b":22222})");
            // The write happens on the worker, so it has to finish before the capture ends and the
            // limit is lifted.
            log.Shutdown();
            EXPECT_EQ(console.Texts(ConsoleKind::Exception).size(), 1U) << "the failed write is logged";
        }
        setrlimit(RLIMIT_FSIZE, &roomy);
        // The five bytes that did fit are gone again, the comma among them. The event after this
        // one can therefore add its own separator and the array stays valid.
        EXPECT_EQ(PlainTextOf(buffer), R"([{"a":1})");

        log.Append(R"({"c":3})");
        EXPECT_EQ(ChunkText(*WaitForChunk(log)), R"([{"a":1},{"c":3}])");
        log.Shutdown();
    });
}

TEST(PersistentAnalyticsEventLog, SurvivesItsFilesBeingDamaged) {
    const struct {
        const char* what;
        // Gets the path of the closed file and damages it between two lives of the log.
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"emptied", [](const std::string& path) { Files::WriteText(path, ""); }},
        {"cut inside its header", [](const std::string& path) { Files::WriteText(path, "0123456789"); }},
        {"cut inside an event",
         [](const std::string& path) {
             const Bytes bytes = Files::Read(path);
             // Cuts the last three bytes, so `[{"old":1}` is left as `[{"old"`.
             Files::Write(path, ByteView(bytes).first(bytes.size() - 3));
         }},
        {"filled with garbage", [](const std::string& path) { Files::WriteText(path, std::string(500, '\x7f')); }},
        {"removed", [](const std::string& path) { Files::Delete(path); }},
    };
    for (const auto& [what, damage] : cases) {
        // Damage is tried both on the buffer, which the log wants to go on writing, and on a
        // finished chunk, which it wants to send.
        for (const bool chunkToo : {false, true}) {
            InFreshProcess([&] {
                SCOPED_TRACE(testing::Message() << what << (chunkToo ? ", a chunk" : ", the buffer"));
                ScratchFolder folder;
                {
                    PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
                    log.Append(R"({"old":1})");
                    log.Shutdown();
                }
                const std::string buffer = Paths::Combine(folder.Path(), "Quex_Analytics_Buffer.log");
                const std::string chunk = Paths::Combine(folder.Path(), "Quex_Analytics_Chunk_0.log");
                if (chunkToo) {
                    Files::Move(buffer, chunk);
                }
                damage(chunkToo ? chunk : buffer);

                PersistentAnalyticsEventLog log(folder.Path(), 64, 256);
                CapturedConsole console;
                log.Append(R"({"new":2})");
                // The old event may be lost, but the damage must not block the new one. A damaged
                // chunk can come out first, so a few requests are allowed; the bound keeps a log
                // that never gets past it from looping forever.
                for (int request = 0; request < 3 && log.HasData(); ++request) {
                    Shared<AsyncRes> answer = log.GetNextChunkForServerAsync();
                    while (!answer->IsReady) {
                        std::this_thread::yield();
                    }
                    if (!answer->Result) {
                        break;
                    }
                    const Bytes inflated = GZip::DecompressBytes(*answer->Result);
                    // Searches the text instead of parsing it, as a chunk from a damaged file need
                    // not be valid JSON.
                    if (AsText(inflated).find(R"({"new":2})") != std::string::npos) {
                        log.Shutdown();
                        SUCCEED();
                        return;
                    }
                    // Deletes the chunk that lacked the new event, so that the next request moves
                    // on to the one behind it.
                    log.ConsumeChunk();
                }
                log.Shutdown();
                ADD_FAILURE() << "the new event never came out";
            });
        }
    }
}

}  // namespace
}  // namespace zemlin
