/*
 * Checks how the sizes of folders on disk become coarse bucket labels in analytics events. The
 * first test hands byte counts straight to the bucket function. The others run the full report in
 * a fresh process, one with files of known size laid out in the data and cache folders, the other
 * on a platform that is no phone. The report depends on a published setting, so both publish it
 * before the call that counts.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../data/settings/SettingsServer.h"
#include "../FlurryCalls.h"
#include "analytics/Flurry.h"
#include "analytics/health/StorageSizeLogging.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFacts.h"
#include "net/device/DeviceUtility.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(StorageSizeLogging, ReportsTheNearestBucketTheSmallerOnATie) {
    // Buckets are in millions of bytes. 5'500'000 lies 4.5 from both 1 and 10 and goes to 1;
    // 200'000'000 lies 100 from both 100 and 300 and goes to 100, while one byte more tips it to
    // 300.
    const struct {
        std::int64_t bytes;
        const char* bucket;
    } cases[] = {
        {0, "0"},          {499'999, "0"},       {500'001, "1"},       {5'400'000, "1"},        {5'500'000, "1"},
        {5'600'000, "10"}, {200'000'000, "100"}, {200'000'001, "300"}, {1'250'000'000, "1000"}, {3'000'000'000, "1500"},
    };
    for (const auto& [bytes, bucket] : cases) {
        EXPECT_EQ(StorageSizeLogging::GetAppropiateBucketSize(bytes), bucket) << bytes;
    }
}

/// A file of that many bytes that takes no room on disk.
void MakeFile(const std::string& path, std::uintmax_t bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // resize_file() needs an existing file, so an empty one is made first and then stretched.
    std::ofstream(path).close();
    std::filesystem::resize_file(path, bytes);
}

TEST(StorageSizeLogging, MeasuresEveryFolderWhenTheSettingsAskForIt) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        const std::string data = DeviceUtility::GetUserDataPath();
        MakeFile(data + "/AssetBundles/theme/bundle", 2'000'000'000);
        MakeFile(data + "/AssetBundles/other", 500'000'000);
        MakeFile(data + "/Tapjoy/deep/down/cache", 9'000'000);
        MakeFile(DeviceUtility::GetCachePath() + "/.chartboost/ad", 30'000'000);

        StorageSizeLogging::RegisterStorageUsage();
        EXPECT_TRUE(calls.Take().empty()) << "while the settings say nothing";
        // A call refused by the settings must not mark the session as logged, or the call after
        // the publishing would report nothing.
        EXPECT_FALSE(StorageSizeLogging::HasFlurryLoggedInSession());

        server.Publish("[storage_logging_enabled] true");
        // Throws away whatever the publishing itself sent, so that the indexes below start at the
        // report.
        calls.Take();
        StorageSizeLogging::RegisterStorageUsage();
        EXPECT_TRUE(StorageSizeLogging::HasFlurryLoggedInSession());
        EXPECT_EQ(StorageSizeLogging::AssetBundlesSize(), 2500);
        // The stand-in phone keeps its cache inside the data folder: 2500 + 9 + 30, and the saves' few kilobytes.
        EXPECT_EQ(StorageSizeLogging::DataSize(), 2539);
        // The cache also holds the temporary files, and is counted once.
        EXPECT_EQ(StorageSizeLogging::CacheSize(), 30);

        const std::vector<Sent> sent = calls.Take();
        ASSERT_EQ(sent.size(), 3U + 9U);
        // 2539 and 2500 lie beyond 1500 and are reported as 1500; a cache of 30 is nearest to 25.
        EXPECT_EQ(sent[0], (Sent{"logEventWithParams", "Main Storage Sizes", R"({"Data":"1500"})"}));
        EXPECT_EQ(sent[1], (Sent{"logEventWithParams", "Main Storage Sizes", R"({"Cache":"25"})"}));
        EXPECT_EQ(sent[2], (Sent{"logEventWithParams", "Main Storage Sizes", R"({"AssetBundles":"1500"})"}));
        // A provider without files still gets its event, with bucket 0, which keeps the nine
        // provider events at fixed indexes.
        EXPECT_EQ(sent[3], (Sent{"logEventWithParams", "Provider Storage Sizes", R"({"AdColony3.3.4":"0"})"}));
        EXPECT_EQ(sent[4], (Sent{"logEventWithParams", "Provider Storage Sizes", R"({"Chartboost7.0.1":"25"})"}));
        EXPECT_EQ(sent[10], (Sent{"logEventWithParams", "Provider Storage Sizes", R"({"TapJoy12.0.0":"10"})"}));
    });
}

TEST(StorageSizeLogging, ReportsNothingOffThePhones) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        Flurry::StartSession("KEY");
        server.Publish("[storage_logging_enabled] true");
        // Changes a fact of the whole process, which is harmless to other tests because this
        // process ends with the test.
        SystemFacts::Current().platform = PlatformKind::Linux;
        FlurryCalls calls;
        StorageSizeLogging::RegisterStorageUsage();
        EXPECT_TRUE(calls.Take().empty());
        // The flag is set although nothing was measured or sent, so it tells that the report was
        // attempted, not that events went out.
        EXPECT_TRUE(StorageSizeLogging::HasFlurryLoggedInSession());
        EXPECT_EQ(StorageSizeLogging::DataSize(), 0);
    });
}

}  // namespace
}  // namespace zemlin
