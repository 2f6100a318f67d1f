/*
 * Follows a bundle from the manifests that ship with the game to the objects handed to callers:
 * the version control reads versions, the cache keeps files and an index on disk, the manager
 * copies and loads, and the factories hand out copies. These parts are reached through static
 * functions and shared instances, so tests that touch them run their body in InFreshProcess,
 * usually on a BundleFixture. What is put in place before the first call to an instance therefore
 * decides what it sees. Asynchronous answers arrive while the test scene is stepped, so those
 * tests step frames by hand or wait with RunUntil.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/CharacterId.h"
#include "data/globals/Globals.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "net/device/DeviceUtility.h"
#include "presentation/bundles/AssetBundleCache.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "presentation/bundles/AssetBundleVersionControl.h"
#include "presentation/bundles/CharacterAssetsBundle.h"
#include "presentation/bundles/CharacterIdlesBundle.h"
#include "presentation/bundles/Factories.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "startup/Startup.h"
#include "storage/compression/CompressionExtensions.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/menus/characters/CharacterModelRequest.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;
using VersionMap = AssetBundleManager::VersionMap;

// Copies the entries in the map's own iteration order, so a comparison checks names, versions and
// order together, and a failure prints them as plain pairs.
std::vector<std::pair<std::string, int>> Entries(const VersionMap& map) {
    return {map.begin(), map.end()};
}

/// The phone, a fresh data folder and a save, as the game has them when the loading screen first asks for bundles.
struct BundleFixture {
    // Members are built before this body runs, so the scratch folder already exists when its path
    // becomes the data folder. That has to come before a test touches the cache, or files could
    // land outside the scratch folder.
    BundleFixture() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // A bundle's file carries the bare bundle name, with no version or extension, and the index
    // lies in the same folder. A newer version thus replaces the file of the older one.
    static std::string CachePath(std::string_view name) {
        return Paths::Combine(AssetBundleCache::ASSET_BUNDLE_CACHE_PATH(), name);
    }
    // Reads the index from disk rather than asking the cache, so the tests see what a later run of
    // the game would find.
    static std::string IndexText() {
        return Files::ReadText(CachePath(AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME));
    }

    /// The version that the test content's manifest gives the bundle.
    static int Shipped(const std::string& name) {
        // Tests compare with this instead of a fixed number, so they hold when the test content is
        // built with other versions. A name that no manifest lists gives -1.
        return AssetBundleVersionControl::Instance().GetAvailableShippedVersionForBundle(name);
    }

    // Declared first and so destroyed last: the console and the scene are gone before the folder
    // is.
    ScratchFolder data;
    CapturedConsole console;
    TestScene scene;
};

// The cache stores bytes without looking at them, so plain text will do where a test never opens
// the bundle, and serves as a damaged file where it does.
Bytes Payload(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// An entry is a name, a dash and a version, closed by a comma that may be missing at the end. One
// that doesn't split into exactly two parts with a number as the second is dropped, and reading
// goes on with the next. Both functions work on their arguments alone, so no fresh process is
// needed.
TEST(AssetBundleVersionIndex, ReadsWhatItWritesAndSkipsWhatIsDamaged) {
    const struct {
        const char* text;
        std::vector<std::pair<std::string, int>> entries;
    } cases[] = {
        {"", {}},
        {"alpha-2,", {{"alpha", 2}}},
        {"alpha-2", {{"alpha", 2}}},
        {"alpha-2,beta_idles-5,", {{"alpha", 2}, {"beta_idles", 5}}},
        {"alpha--1,beta-3,", {{"beta", 3}}},  // a negative version splits into three parts
        {"a-b-1,c,d-4,", {{"d", 4}}},         // a dash in the name, and no dash at all
        // A write cut short, and an entry written twice: the first survives.
        {"alpha-2,beta-", {{"alpha", 2}}},
        {"alpha-x,beta-3,", {{"beta", 3}}},
        {"alpha-2,alpha-7,", {{"alpha", 2}}},
    };
    for (const auto& [text, entries] : cases) {
        EXPECT_EQ(Entries(AssetBundleManager::ParseAssetBundleVersionData(text)), entries) << text;
    }
    VersionMap map;
    map["alpha"] = 2;
    map["beta_idles"] = 5;
    EXPECT_EQ(AssetBundleManager::SerializeAssetBundleVersionData(&map), "alpha-2,beta_idles-5,");
    EXPECT_EQ(AssetBundleManager::SerializeAssetBundleVersionData(nullptr), "");
    // A version of -1 is written but not read back: "alpha--1" splits at its dashes into "alpha",
    // an empty part and "1", as in the table above. Such an entry is lost on the next start while
    // its neighbours stay.
    map["alpha"] = -1;
    EXPECT_EQ(AssetBundleManager::SerializeAssetBundleVersionData(&map), "alpha--1,beta_idles-5,");
}

TEST(AssetBundleVersionControl, ReadsAnnouncedVersionsAndLogsWhatIsMalformed) {
    InFreshProcess([] {
        CapturedConsole console;
        // Empty input gives no value at all, which a caller can tell from a map without entries.
        EXPECT_FALSE(AssetBundleVersionControl::ParseUpdatedBundles(""));
        // Announced versions use a colon and a semicolon, unlike the dash and comma of the stored
        // index. Cutting at the semicolons gives five pieces: two good ones, "gamma" without a
        // version, "delta:x" without a number, and the empty piece behind the last semicolon. That
        // matches the two entries and three messages expected below.
        const auto updated = AssetBundleVersionControl::ParseUpdatedBundles("alpha:3;beta_idles:6;gamma;delta:x;");
        // Must be an ASSERT: the next line dereferences the result, which is undefined when it is
        // empty. The macro returns from the lambda, not from the test around it.
        ASSERT_TRUE(updated);
        EXPECT_EQ(Entries(*updated), (std::vector<std::pair<std::string, int>>{{"alpha", 3}, {"beta_idles", 6}}));
        EXPECT_EQ(console.CountOf("Updated bundle data formatting is wrong. Aborting bundle data update."), 3);
    });
}

TEST(AssetBundleCache, KeepsTheNewestVersionAndNoticesFilesThatWentMissing) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleCache::Initialize();
        ASSERT_TRUE(AssetBundleCache::CacheAssetBundle("alpha", 3, Payload("three")));
        // The refusal has to leave both the file and the index alone, which the next two lines
        // check: still "three", still version 3.
        EXPECT_FALSE(AssetBundleCache::CacheAssetBundle("alpha", 2, Payload("two"))) << "never an older version";
        EXPECT_EQ(Files::ReadText(fixture.CachePath("alpha")), "three");
        EXPECT_EQ(fixture.IndexText(), "alpha-3,");
        // Equal versions are accepted and overwrite the file. This is what lets a damaged copy be
        // replaced by a good one of the same version.
        ASSERT_TRUE(AssetBundleCache::CacheAssetBundle("alpha", 3, Payload("again")));
        EXPECT_EQ(Files::ReadText(fixture.CachePath("alpha")), "again");
        EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("alpha", 3));
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("alpha", 4));

        // Removes the file behind the cache's back, so the index still claims version 3.
        Files::Delete(fixture.CachePath("alpha"));
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("alpha", 3));
        // The first look-up finds the file gone, logs it and drops the entry. This second one
        // finds no entry and stays quiet, hence a count of one message below.
        EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached("alpha", 3));
        EXPECT_EQ(fixture.console.CountOf("Asset Bundle file was not found in the cache. Correcting cache info."), 1);
        // -1 stands for a bundle that isn't cached. The correction reaches the index on disk as
        // well, so the next run doesn't meet the stale entry again.
        EXPECT_EQ(AssetBundleCache::GetVersionForCachedBundle("alpha"), -1);
        EXPECT_EQ(fixture.IndexText(), "");
        EXPECT_FALSE(AssetBundleCache::RemoveFromCache("alpha", 3));
    });
}

TEST(AssetBundleCache, WritesTheIndexOnceABulkEndsAndEmptiesItWhenCleared) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleCache::Initialize();
        AssetBundleCache::StartBulkCaching();
        ASSERT_TRUE(AssetBundleCache::CacheAssetBundle("alpha", 1, Payload("a")));
        ASSERT_TRUE(AssetBundleCache::CacheAssetBundle("beta", 2, Payload("b")));
        // The index file doesn't exist yet at all: neither Initialize nor caching within a bulk
        // creates it. EndBulkCaching then writes both entries in one go.
        EXPECT_FALSE(Files::Exists(fixture.CachePath(AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME)));
        AssetBundleCache::EndBulkCaching();
        EXPECT_EQ(fixture.IndexText(), "alpha-1,beta-2,");

        AssetBundleCache::ClearCache();
        // Clearing deletes the bundle files but leaves the index file in place, with no entries in
        // it.
        EXPECT_EQ(Files::List(AssetBundleCache::ASSET_BUNDLE_CACHE_PATH()),
                  std::vector<std::string>{fixture.CachePath(AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME)});
        EXPECT_EQ(fixture.IndexText(), "");
    });
}

// The index of the last run was cut off mid-write, or holds an entry twice: the good entries stay cached.
TEST(AssetBundleCache, StartsFromTheGoodEntriesOfADamagedIndex) {
    InFreshProcess([] {
        BundleFixture fixture;
        // The files are laid down before Initialize, which reads the index, so the folder has to
        // be made by hand here.
        Files::CreateFolder(AssetBundleCache::ASSET_BUNDLE_CACHE_PATH());
        // Of the three entries only "alpha-4" counts: "alpha-9" repeats a name already read, and
        // "beta-" was cut off before its version.
        Files::WriteText(fixture.CachePath(AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME), "alpha-4,alpha-9,beta-");
        // Without this file the look-up for alpha would drop the entry as missing and answer
        // false, whatever the index says.
        Files::WriteText(fixture.CachePath("alpha"), "a");
        AssetBundleCache::Initialize();
        EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("alpha", 4));
        EXPECT_EQ(AssetBundleCache::GetVersionForCachedBundle("beta"), -1);
    });
}

TEST(AssetBundleVersionControl, BuildsTheAvailableVersionsFromTheManifestsOnAFreshInstall) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleVersionControl& versions = AssetBundleVersionControl::Instance();
        const int tricky = versions.GetAvailableShippedVersionForBundle("tricky");
        EXPECT_GT(tricky, 0);
        // Nothing has announced a newer version on a fresh install, so the latest version is the
        // shipped one.
        EXPECT_EQ(versions.GetLatestVersionForBundle("tricky"), tricky);
        EXPECT_TRUE(versions.IsBundleVersionShipped("tricky", tricky));
        EXPECT_FALSE(versions.IsBundleVersionShipped("tricky", tricky + 1));
        EXPECT_EQ(versions.GetLatestVersionForBundle("nobody"), -1);
        // The version file has the same format as the cache index, so the same parser reads it.
        const VersionMap stored = AssetBundleManager::ParseAssetBundleVersionData(
            Files::ReadText(AssetBundleVersionControl::GetVersionInfoFilePath()));
        EXPECT_EQ(stored.at("tricky"), tricky);
        // A bundle is listed because a manifest names it. That says nothing about its container,
        // and "broken" is listed although it won't unpack.
        EXPECT_TRUE(stored.contains("broken") && stored.contains("tricky_idles"));
        EXPECT_EQ(stored.at("slick"), versions.GetAvailableShippedVersionForBundle("slick"))
            << "the game's own bundles, beside those of the tests";
        const VersionMap needed = versions.GetNeededBundles();
        EXPECT_EQ(needed.at("slick_0"), versions.GetAvailableShippedVersionForBundle("slick_0"))
            << "the character that everyone has";
        for (const auto& [name, version] : needed) {
            EXPECT_EQ(version, versions.GetAvailableShippedVersionForBundle(name)) << name;
        }
    });
}

// Without manifests every look-up answers as for a game that carries no bundles.
TEST(AssetBundleVersionControl, AnswersAsEmptyWhenTheManifestsCannotBeRead) {
    InFreshProcess([] {
        BundleFixture fixture;
        const ScratchFolder nothing;
        // Must come before the first call to Instance, which reads the manifests. The message
        // counted right after that call shows that the reading happens there.
        Resources::SetSearchFolders({nothing.Path()});
        AssetBundleVersionControl& versions = AssetBundleVersionControl::Instance();
        EXPECT_EQ(fixture.console.CountOf("Unable to read manifests. Aborting initialization."), 1);
        EXPECT_EQ(versions.GetAvailableShippedVersionForBundle("tricky"), -1);
        EXPECT_EQ(versions.GetLatestVersionForBundle("tricky"), -1);
        // The available version is itself -1 here, so a bare comparison of the two numbers would
        // say yes. An unknown bundle must not count as shipped.
        EXPECT_FALSE(versions.IsBundleVersionShipped("tricky", -1));
        EXPECT_TRUE(versions.GetNeededBundles().empty());
    });
}

TEST(AssetBundleManager, CopiesAShippedBundleIntoTheCacheAndAnswersEveryoneWhoWaited) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleManager& manager = AssetBundleManager::Instance();
        std::vector<std::string> heard;
        // Makes a handler that notes who was answered, with "+" for a bundle and "-" for none. The
        // name is captured by value because the handler may run frames after this call has
        // returned. The list is captured by reference and has to outlive the requests.
        const auto listen = [&heard](std::string who) {
            return Unowned([&heard, who](Ref<ResourceBundle> bundle) { heard.push_back(who + (bundle ? "+" : "-")); });
        };
        manager.GetAssetBundle("tricky", listen("first"), true);
        manager.GetAssetBundle("tricky", listen("second"), true);
        // Asks for a synchronous load, but a load of this name is already under way. The request
        // joins the queue behind the other two instead of answering at once.
        manager.GetAssetBundle("tricky", listen("third"), false);
        EXPECT_TRUE(heard.empty()) << "an asynchronous load answers on a later frame";
        // The copy into the cache is finished before any frame has run; only the load from there
        // is spread over frames.
        EXPECT_EQ(AssetBundleCache::GetVersionForCachedBundle("tricky"), fixture.Shipped("tricky"));
        ASSERT_TRUE(fixture.scene.RunUntil([&] { return heard.size() == 3; }));
        // Waiting requests are answered in the order in which they came.
        EXPECT_EQ(heard, (std::vector<std::string>{"first+", "second+", "third+"}));
        manager.GetAssetBundle("tricky", listen("loaded"), true);
        EXPECT_EQ(heard.back(), "loaded+") << "a loaded bundle answers at once";

        // A name with no version anywhere is answered at once with an empty reference, so a caller
        // isn't left waiting for it.
        manager.GetAssetBundle("nobody", listen("missing"), false);
        EXPECT_EQ(heard.back(), "missing-");
        EXPECT_EQ(fixture.console.CountOf("No cached version available for bundle: nobody"), 1);
    });
}

// A container that won't unpack fails its request and every start-up step that meets it, and nothing else.
TEST(AssetBundleManager, FinishesARequestWhoseBundleWontUnpackWithNone) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleManager& manager = AssetBundleManager::Instance();
        int answers = 0;
        // Asks twice because the first failure must release the name. If it stayed marked as
        // loading, the second request would queue behind a load that never ends, and the count of
        // answers would stay at 1.
        for (int attempt = 0; attempt < 2; ++attempt) {
            manager.GetAssetBundle("broken", Unowned([&answers](Ref<ResourceBundle> bundle) {
                                       EXPECT_FALSE(bundle);
                                       ++answers;
                                   }),
                                   false);
        }
        EXPECT_EQ(answers, 2) << "the name is free to ask for again";
        EXPECT_FALSE(manager.IsLoading("broken"));
        EXPECT_EQ(fixture.console.CountOf("Cannot unpack bundle from resources: AssetBundles/broken"), 2);

        // What a handler throws is logged, leaves the name free, and keeps nobody behind it waiting.
        manager.GetAssetBundle("tricky", Unowned([](Ref<ResourceBundle>) { throw std::runtime_error("oops"); }), true);
        Ref<ResourceBundle> waited;
        manager.GetAssetBundle("tricky", Unowned([&waited](Ref<ResourceBundle> bundle) { waited = bundle; }), true);
        ASSERT_TRUE(fixture.scene.RunUntil([&waited] { return static_cast<bool>(waited); }));
        EXPECT_EQ(
            fixture.console.CountOf("Exception caught while trying to retrieve an AssetBundle: trickyError: oops"), 1);
        EXPECT_FALSE(manager.IsLoading("tricky"));
        EXPECT_TRUE(manager.IsLoaded("tricky"));
    });
}

TEST(AssetBundleManager, CopiesADamagedCachedFileAgainOnce) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleManager& manager = AssetBundleManager::Instance();
        // Stored under the shipped version, so a check of versions alone finds nothing wrong. The
        // damage shows when the file is opened, and the manager then copies the shipped bundle
        // over it.
        ASSERT_TRUE(AssetBundleCache::CacheAssetBundle("tricky", fixture.Shipped("tricky"), Payload("garbage")));
        Ref<ResourceBundle> answer;
        manager.GetAssetBundle("tricky", Unowned([&answer](Ref<ResourceBundle> bundle) { answer = bundle; }), false);
        ASSERT_TRUE(answer);
        // Loading an asset by name shows that the answer is a working bundle and not merely a
        // non-empty reference.
        EXPECT_TRUE(answer->Load<CharacterAssetsBundle>("tricky"));
        EXPECT_NE(Files::ReadText(fixture.CachePath("tricky")), "garbage");
        EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("tricky", fixture.Shipped("tricky")));
    });
}

TEST(AssetBundleManager, UnloadsAtTheEndOfTheFrameUnlessAskedForAgain) {
    InFreshProcess([] {
        BundleFixture fixture;
        AssetBundleManager& manager = AssetBundleManager::Instance();
        Ref<ResourceBundle> bundle;
        const auto keep = Unowned([&bundle](Ref<ResourceBundle> loaded) { bundle = loaded; });
        manager.GetAssetBundle("tricky", keep, false);
        ASSERT_TRUE(bundle);

        manager.UnloadAssetBundle("tricky", true);
        // The request falls in the same frame as the unload and has to cancel it. Otherwise the
        // caller would be left holding a bundle that is destroyed when the frame ends.
        manager.GetAssetBundle("tricky", keep, false);
        fixture.scene.Step(2);
        EXPECT_TRUE(bundle) << "a request after the unload keeps the bundle";
        EXPECT_TRUE(manager.IsLoaded("tricky"));

        manager.UnloadAssetBundle("tricky", true);
        EXPECT_TRUE(bundle) << "not before the end of the frame";
        fixture.scene.Step();
        // The caller's reference is not cleared but reports that its object is destroyed. Holding
        // one therefore doesn't keep a bundle loaded.
        EXPECT_TRUE(bundle.IsDestroyed());
        EXPECT_FALSE(manager.IsLoaded("tricky"));

        // An unload asked for while the bundle loads waits for a later unload routine.
        Globals::DEBUG_ENABLE_LOADING_DELAY = true;
        int answers = 0;
        manager.GetAssetBundle("tricky_idles", Unowned([&answers](Ref<ResourceBundle>) { ++answers; }), true);
        manager.UnloadAssetBundle("tricky_idles", false);
        ASSERT_TRUE(fixture.scene.RunUntil([&answers] { return answers == 1; }));
        fixture.scene.Step();
        // The pending unload didn't run when the load finished: the caller got its answer and the
        // bundle is still there a frame later.
        EXPECT_TRUE(manager.IsLoaded("tricky_idles"));
        // This name was never loaded. Unloading it merely starts another unload routine, which
        // also takes the waiting "tricky_idles" along.
        manager.UnloadAssetBundle("other", false);
        fixture.scene.Step();
        EXPECT_FALSE(manager.IsLoaded("tricky_idles"));
    });
}

TEST(AssetBundleManager, StartUpCopiesTheNeededBundlesAndGoesOnPastOneThatWontUnpack) {
    InFreshProcess([] {
        BundleFixture fixture;
        Factories::AssetBundleMapping slick;
        slick.SetCharacterId(CharacterId::slick);
        // Four names for four outcomes: two bundles that copy well, one that is shipped but won't
        // unpack, and one that no manifest lists. The last isn't counted at all, so the shares
        // below are thirds and not quarters.
        slick.DefaultAssetBundleNames = {"tricky", "broken", "tricky_idles", "unshipped"};
        Factories::Instance()->SetAssetBundleMappings({slick});

        AssetBundleManager& manager = AssetBundleManager::Instance();
        Routine caching = manager.CacheNeededAssetBundles();
        std::vector<float> shares;
        // Driven by hand instead of by the scene, so that the state on disk can be checked at each
        // yield. The index is still absent at the last yield, and is written when the routine runs
        // on to its end.
        while (caching.Step()) {
            shares.push_back(caching.Yielded().value);
            EXPECT_FALSE(Files::Exists(fixture.CachePath(AssetBundleCache::CACHED_VERSION_INFO_FILE_NAME)))
                << "the index is written once, at the end";
        }
        // A bundle that fails still moves the progress on, so the loading bar reaches 1. The text
        // on the next line counts successes instead: 2 of 3.
        EXPECT_EQ(shares, (std::vector<float>{1.0f / 3, 2.0f / 3, 1}));
        EXPECT_EQ(manager.GetPreCachedBundles(), "2/3");
        EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("tricky", fixture.Shipped("tricky")));
        EXPECT_TRUE(AssetBundleCache::IsAssetBundleCached("tricky_idles", fixture.Shipped("tricky_idles")));
        EXPECT_EQ(AssetBundleCache::GetVersionForCachedBundle("broken"), -1);

        // Now only the broken one is missing, and the check stops there.
        manager.PerformAvailabilityCheck();
        EXPECT_EQ(fixture.console.CountOf("We do not have all the necessary bundles cached."), 1);
    });
}

TEST(Factories, HandsOutCopiesAndUnloadsTheBundleAfterTheLastIsGone) {
    InFreshProcess([] {
        BundleFixture fixture;
        const Ref<Factories> factories = Factories::Instance();
        std::vector<Ref<CharacterAssetsBundle>> copies;
        const auto keep = Unowned([&copies](Ref<CharacterAssetsBundle> copy) { copies.push_back(copy); });
        // Differs from the next request in case, yet both reach the same bundle. One is
        // synchronous and one is not, so the test waits until both have answered.
        factories->CharacterAssetsBundle().RequestItemInstance("Tricky", keep, false);
        factories->CharacterAssetsBundle().RequestItemInstance("tricky", keep, true);
        ASSERT_TRUE(fixture.scene.RunUntil([&] { return copies.size() == 2; }));
        ASSERT_TRUE(copies[0] && copies[1]);
        EXPECT_NE(&copies[0]->Owner(), &copies[1]->Owner()) << "each caller gets its own copy";
        EXPECT_TRUE(factories->IsAssetBundleInUse("tricky"));

        Destroy(copies[0]->Owner());
        // Gives an unload two frames to happen, so that finding the bundle still loaded means
        // something.
        fixture.scene.Step(2);
        EXPECT_TRUE(AssetBundleManager::Instance().IsLoaded("tricky")) << "one copy is still alive";
        Destroy(copies[1]->Owner());
        // Unloading follows the death of the last copy by some frames, so this waits rather than
        // checking at once.
        ASSERT_TRUE(fixture.scene.RunUntil([] { return !AssetBundleManager::Instance().IsLoaded("tricky"); }));
        EXPECT_TRUE(factories->IsAssetBundleInUse("tricky")) << "a factory never lets the character list unload it";

        std::vector<Ref<CharacterIdlesBundle>> none;
        // A bundle that can't be found still answers its caller, once and with an empty reference.
        factories->CharacterIdlesBundle().RequestItemInstance(
            "nobody_idles", Unowned([&none](Ref<CharacterIdlesBundle> copy) { none.push_back(copy); }), false);
        EXPECT_EQ(none.size(), 1u);
        EXPECT_FALSE(none[0]);
    });
}

TEST(Factories, ListsTheBundlesOfACharacterByItsFirstMapping) {
    InFreshProcess([] {
        BundleFixture fixture;
        Factories::AssetBundleMapping first;
        first.SetCharacterId(CharacterId::tricky);
        first.DefaultAssetBundleNames = {"tricky_idles", "tricky", "extra_idles"};
        first.OutfitAssetBundleNames = {StringArray{{"tricky_0", "tex_a"}}, StringArray{{"tricky_1", "tex_a"}}};
        // Same character as the first, with other default names. If the look-up took the later
        // mapping or merged the two, "other" would turn up in the lists below.
        Factories::AssetBundleMapping second = first;
        second.DefaultAssetBundleNames = {"other"};
        const Ref<Factories> factories = Factories::Instance();
        factories->SetAssetBundleMappings({first, second});

        using Names = std::vector<std::string>;
        // Without an outfit number the list holds the default names first and then those of each
        // outfit, in mapping order. A bundle shared by two outfits, here "tex_a", is listed twice.
        EXPECT_EQ(factories->GetReferencedAssetBundleNames(CharacterId::tricky),
                  (Names{"tricky_idles", "tricky", "extra_idles", "tricky_0", "tex_a", "tricky_1", "tex_a"}));
        // With false, names that end in "_idles" are left out, so of the three default names only
        // "tricky" remains beside those of outfit 1.
        EXPECT_EQ(factories->GetReferencedAssetBundleNames(CharacterId::tricky, 1, false),
                  (Names{"tricky", "tricky_1", "tex_a"}));
        EXPECT_EQ(factories->GetReferencedAssetBundleNames(CharacterId::tricky, 0, true),
                  (Names{"tricky_idles", "tricky", "extra_idles", "tricky_0", "tex_a"}));
        // A character without a mapping gives an empty list and a message, not an error.
        EXPECT_TRUE(factories->GetReferencedAssetBundleNames(CharacterId::fresh).empty());
        EXPECT_EQ(fixture.console.CountOf("Missing asset bundle mapping for fresh"), 1);
    });
}

// The character list's loads start one a frame, most urgent first, and no more than six at once on this device.
TEST(AssetBundleManager, ThrottlesTheCharacterListsLoads) {
    InFreshProcess([] {
        BundleFixture fixture;
        Globals::DEBUG_ENABLE_LOADING_DELAY = true;  // so that every load is still under way a few frames later
        const CharacterId characters[] = {CharacterId::slick, CharacterId::tricky, CharacterId::fresh,
                                          CharacterId::spike, CharacterId::zivudo, CharacterId::king,
                                          CharacterId::lucy,  CharacterId::ninja};
        std::vector<Factories::AssetBundleMapping> mappings;
        for (const CharacterId character : characters) {
            Factories::AssetBundleMapping mapping;
            mapping.SetCharacterId(character);
            mapping.DefaultAssetBundleNames = {"tricky", "tricky_idles"};
            mappings.push_back(mapping);
        }
        Factories::Instance()->SetAssetBundleMappings(mappings);
        AssetBundleManager& manager = AssetBundleManager::Instance();
        EXPECT_EQ(manager.SimultaneousCharacterBundleRequests(), 6);

        std::vector<Shared<CharacterModelRequest>> requests;
        for (int slot = 0; slot < std::ssize(characters); ++slot) {
            requests.push_back(MakeShared<CharacterModelRequest>(characters[slot], 0, slot, nullptr, false));
            // The priorities run from 10 for the first slot down to 3 for the last, so no two
            // requests tie.
            requests.back()->SetPriority(10 - slot);
            manager.EnqueueAsyncCharacterBundleRequest(characters[slot], 0, nullptr, requests.back());
        }
        // A second outfit of a queued character joins its load; a cancelled one leaves an empty load behind.
        manager.EnqueueAsyncCharacterBundleRequest(
            CharacterId::slick, 1, nullptr,
            MakeShared<CharacterModelRequest>(CharacterId::slick, 1, 0, nullptr, false));
        // Cancels the request of the eighth character before any load has started.
        manager.RemoveAsyncCharacterBundleRequest(requests[7]);

        // The expected count climbs by one a frame, from 1 to 6, and stays at 6 in frames seven
        // and eight. That shows both the single start per frame and the upper limit.
        for (int frame = 1; frame <= 8; ++frame) {
            fixture.scene.Step();
            EXPECT_EQ(manager.ActiveCharacterBundleRequests(), std::min(frame, 6)) << frame;
        }
        ASSERT_TRUE(fixture.scene.RunUntil([&] { return manager.ActiveCharacterBundleRequests() == 0; }));
        // A count of zero could be a gap between two loads. Two more frames would let one that is
        // still queued start and show up.
        fixture.scene.Step(2);
        EXPECT_EQ(manager.ActiveCharacterBundleRequests(), 0)
            << "the seventh ran once a place was free; the eighth never";
        EXPECT_TRUE(manager.IsLoaded("tricky"));
        EXPECT_FALSE(manager.IsLoaded("tricky_idles")) << "the list needs no idle animations";
    });
}

// The files of a cache that a crash or a full disk cut short must not keep the game on its loading screen.
TEST(AssetBundleManager, TheGameStartsOverADamagedCache) {
    // Goes through the whole start-up once per backend, each time in a process and data folder of
    // its own, so the second run doesn't find files that the first has repaired.
    for (const char* backend : {"", "none"}) {
        InFreshProcess([&] {
            const ScratchFolder data;
            for (const char* folder : {"AssetBundles", "AssetBundleVersion"}) {
                Files::CreateFolder(Paths::Combine(data.Path(), folder));
            }
            // Reads as version 3 for "tricky": the first entry has no version, the third repeats
            // the name, and the last byte is no entry at all. The cache thus begins with a version
            // whose file is not a bundle.
            Files::WriteText(data / "AssetBundles/CachedBundlesVersionInfo", "tricky-,tricky-3,tricky-4,\xff");
            Files::WriteText(data / "AssetBundles/tricky", "not a bundle");
            // No piece of this has both a name and a number, so no stored version can be used and
            // start-up has to manage without one.
            Files::WriteText(data / "AssetBundleVersion/AssetBundleVersionInfo", "tricky-,-,,");
            CapturedConsole console;
            TestScene scene;
            Startup startup;
            // Start-up sets up the data folder itself here, in place of BundleFixture, so the
            // damaged files have to be written before Prepare.
            startup.dataFolder = data.Path();
            startup.backend = backend;
            startup.Prepare();
            startup.OpenFirstScene();
            ASSERT_TRUE(scene.RunUntil([] { return LoadLevelCtrl::startupFinished(); }, 30s)) << backend;
            EXPECT_EQ(AssetBundleCache::GetVersionForCachedBundle("tricky"),
                      AssetBundleVersionControl::Instance().GetAvailableShippedVersionForBundle("tricky"))
                << "start-up copies the version that the game carries over the damaged one";

            // Its file won't open: a request drops it and copies the version that the game carries.
            Ref<ResourceBundle> tricky;
            AssetBundleManager::Instance().GetAssetBundle(
                "tricky", Unowned([&tricky](Ref<ResourceBundle> bundle) { tricky = bundle; }), false);
            EXPECT_TRUE(tricky && tricky->Load<CharacterAssetsBundle>("tricky"));
        });
    }
}

}  // namespace
}  // namespace zemlin
