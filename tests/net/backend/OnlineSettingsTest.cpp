/*
 * Checks that downloaded settings are stored, restored and announced correctly, and that a bad
 * reply or a bad cache never replaces a good record. Start builds a new settings object on the
 * same file, which acts as a restart of the program: what it reports comes from storage and not
 * from the memory of an earlier object. The last test does the same for the installation id.
 */
#include <gtest/gtest.h>

#include "ScriptedService.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "net/backend/InstallationInfo.h"
#include "net/backend/OnlineSettings.h"
#include "net/backend/ResponseLimits.h"
#include "net/device/DeviceUtility.h"
#include "net/http/WebClient.h"
#include "storage/files/FileUtil.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

struct Prices {
    static void Describe(TypeBuilder<Prices>& type) { type.Field("board", &Prices::board); }

    // The value seen when nothing valid has been downloaded or cached; tests use 5 and 7 for
    // downloaded records to tell them apart.
    int board = 300;
};

class BackendSettingsTest : public testing::Test, public ScriptedService {
protected:
    Shared<Backend::OnlineSettings<Prices>> Start() const {
        return MakeShared<Backend::OnlineSettings<Prices>>(base, file, MakeShared<TarvoSerializer>());
    }

    const std::string file = DeviceUtility::GetUserDataPath() + "/settings";
    const CapturedConsole console;
};

TEST_F(BackendSettingsTest, AnnouncesANewRecordOnceAndRestoresItWithItsExpiry) {
    const auto settings = Start();
    const auto downloads = scene.Record(settings->downloaded);
    EXPECT_EQ(settings->data()->board, 300);
    // The query lists the names in sorted order, set before time, and escapes the colon in 1:2 as
    // %3A.
    settings->parameters() = {{"time", "1:2"}, {"set", "a"}};
    Queue(200, R"({"result":{"board":5}})", {{"Expires", "Fri, 01 Jan 2100 00:00:00 GMT"}});
    EXPECT_TRUE(Finish(settings->DownloadIfExpired()));
    EXPECT_EQ(requests.at(0).url, "https://service.example/api/v2/settings?set=a&time=1%3A2");
    EXPECT_TRUE(requests.at(0).headers.Find("Tarvo-Device-Id"));

    settings->parameters().clear();
    // An equal record arrives again, so the download succeeds but downloaded is not raised a
    // second time.
    Queue(200, R"({"result":{"board":5}})");
    EXPECT_TRUE(Finish(settings->Download()));
    EXPECT_EQ(downloads.Count(), 1);
    EXPECT_EQ(console.CountOf("[OnlineSettings]"), 0);

    EXPECT_EQ(Start()->data()->board, 5);
    // A null handle means no download was started, because the restored record has not expired.
    EXPECT_TRUE(Start()->DownloadIfExpired().IsNull());
    // Once the stored hash no longer fits the file, the unexpired date is not enough and a
    // download starts.
    Preferences::SetText("onlinesettings_hash", "00");
    EXPECT_FALSE(Start()->DownloadIfExpired().IsNull());
}

TEST_F(BackendSettingsTest, KeepsItsRecordThroughBadReplies) {
    const auto settings = Start();
    Queue(200, R"({"result":{"board":5}})");
    EXPECT_TRUE(Finish(settings->Download()));

    // Each row breaks the reply at a different stage: status, content type, empty body, field
    // type, null document, missing result. In the first, category X, code 3 and message No are put
    // together as "X error 3 - No".
    const struct {
        int status;
        const char *type, *body, *logged;
    } cases[] = {
        {404, "application/json", R"({"error":{"category":"X","code":3,"message":"No"}})", "failed: X error 3 - No"},
        {500, "text/html", "", "\nException: "},
        {200, "text/html", "{}", "Response is not JSON."},
        {200, "application/json", "", "Empty response."},
        {200, "application/json", R"({"result":{"board":"many"}})", "could not be parsed"},
        {200, "application/json", "null", "Parsed JSon is null"},
        {200, "application/json", "{}", "has no result"},
    };
    for (const auto& row : cases) {
        // A new capture per row, so a message logged by an earlier row cannot satisfy this one.
        const CapturedConsole heard;
        Queue(row.status, row.body, {{"Content-Type", row.type}});
        // Finish is true here as well: a failed download ends normally and reports through the
        // console.
        EXPECT_TRUE(Finish(settings->Download()));
        EXPECT_GE(heard.CountOf(row.logged), 1) << row.logged;
        EXPECT_FALSE(settings->isDownloading());
        EXPECT_EQ(settings->data()->board, 5);
        // The object in memory and a fresh one reading the file must both keep 5, so the bad reply
        // was not saved either.
        EXPECT_EQ(Start()->data()->board, 5);
    }
}

TEST_F(BackendSettingsTest, RefusesAnAnswerTooLargeForSettingsAndKeepsNoCopyOfIt) {
    const auto settings = Start();
    Queue(200, R"({"result":{"board":5}})");
    EXPECT_TRUE(Finish(settings->Download()));
    const std::string stored = Files::ReadText(file);

    // The padding alone is as long as the limit, so the JSON around it pushes the reply over. The
    // document is otherwise valid and holds a different board, which leaves its size as the only
    // reason to refuse it.
    const std::string padding(ResponseLimits::SETTINGS, 'x');
    Queue(200, R"({"result":{"board":7},"padding":")" + padding + "\"}",
          {{"ETag", "\"v2\""}, {"Expires", "Fri, 01 Jan 2100 00:00:00 GMT"}});
    EXPECT_TRUE(Finish(settings->Download()));

    EXPECT_EQ(console.CountOf("Refused the reply of https://service.example/api/v2/settings: it is larger than"), 1);
    EXPECT_EQ(settings->data()->board, 5);
    EXPECT_EQ(Files::ReadText(file), stored);
    EXPECT_TRUE(Files::List(WebClient::cachePath()).empty());
}

TEST_F(BackendSettingsTest, UsesTheDefaultsForACacheWithoutAResult) {
    // Valid JSON without a result: loading falls back to the defaults and logs the problem once
    // instead of throwing.
    FileUtil::Save(file, AsBytes("{}"));
    EXPECT_EQ(Start()->data()->board, 300);
    EXPECT_EQ(console.CountOf("Load: Error loading cached onlinesettings: "), 1);
}

TEST(InstallationInfo, LastsUntilItsFileIsDeleted) {
    const ScriptedService service;
    const auto storage = MakeShared<BsonFileStorage>(MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath()),
                                                     MakeShared<TarvoSerializer>());
    InstallationInfo first(storage, "phone");
    const std::string id = first.id();
    // The id is 32 characters followed by the given device text.
    EXPECT_EQ(id.substr(32), "phone");
    EXPECT_EQ(InstallationInfo(storage, "phone").id(), id);

    InstallationInfo::DeleteInfo();
    EXPECT_NE(InstallationInfo(storage, "phone").id(), id);
    // Deleting the file affects only objects made afterwards; an existing one keeps the id it
    // already has.
    EXPECT_EQ(first.id(), id);
}

}  // namespace
}  // namespace zemlin
