/*
 * Plays several devices against one simulated server to check how a local save folder is kept in
 * step with the cloud. Each device has its own folder, installation name and working copy; they
 * affect one another only through what they commit to the server. Tests write the save file
 * directly, as a game would, then drive the working copy through scan, update and commit, and
 * compare the file, the bookkeeping and the server's bytes. Starting a device again on its folder
 * shows what survives on disk, including after an interrupted apply.
 */
#include <gtest/gtest.h>

#include "cloud/storage/CloudWorkingCopy.h"
#include "cloud/storage/SimulatedCloudServer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "net/device/DeviceUtility.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/integrity/Checksum.h"
#include "storage/mapper/TarvoSerializer.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

constexpr const char* ITEM = "cloudA7";

/// A device: its own save folder and installation, on the one simulated server.
struct Device {
    Device(std::string name, Shared<ICloudServer> server, std::int32_t dataVersion = 5)
        : folder(Paths::Combine(Folders::Data(), name)), installation(name) {
        // The folder has to exist before the working copy is opened on it.
        Files::CreateFolder(folder);
        Open(std::move(server), dataVersion);
    }

    /// The game starting again on the same folder.
    void Open(Shared<ICloudServer> server, std::int32_t dataVersion = 5) {
        // The new working copy takes over nothing from the old one in memory; what it knows
        // afterwards comes from the folder. The data version is not remembered either, so a device
        // made with another version must be given it again here.
        copy = MakeShared<CloudWorkingCopy>(dataVersion, std::move(server), MakeShared<SafeFileSystem>(folder),
                                            MakeShared<TarvoSerializer>(), installation);
        copy->itemUpdated.Add(
            Unowned([updates = updates](const CloudItemUpdatedArgs& args) { updates->push_back(args.file); }));
    }

    std::string Path(std::string_view name = ITEM) const { return Paths::Combine(folder, name); }
    // This goes past the working copy, which has to notice the change by itself, in a scan or
    // during a later operation.
    void Write(std::string_view text) const { Files::WriteAtomically(Path(), AsBytes(text)); }
    std::string Read() const { return std::string(AsText(Files::Read(Path()))); }
    // Throws when the item has no record yet. The reference belongs to the current working copy,
    // so fetch it again after Open.
    const CloudWorkingCopy::ItemMetadata& Record() const { return copy->metadata().items.at(ITEM); }

    std::string folder;
    std::string installation;
    Shared<CloudWorkingCopy> copy;
    Shared<std::vector<std::string>> updates = MakeShared<std::vector<std::string>>();
};

/// The phone answers before anything asks it for its folders.
struct InstalledPhone {
    InstalledPhone() { DeviceStandIn::Install(); }
};

// The phone is a base class so that it is installed before the scene and the server below are
// initialised.
class CloudWorkingCopyTest : public testing::Test, private InstalledPhone {
protected:
    /// Runs an asynchronous operation to its end and answers its message; none for success.
    std::optional<std::string> Await(auto start) {
        // The outer optional tells whether the operation has ended, the inner one whether it
        // failed. Success is thus an outer value holding nothing, and an operation that does not
        // end gives "never ended" instead of looking like a success.
        auto outcome = MakeShared<std::optional<std::optional<std::string>>>();
        start(CloudWorkingCopy::CompleteHandler(Unowned([outcome](bool success, std::optional<std::string> message) {
            EXPECT_EQ(success, !message.has_value());
            *outcome = message;
        })));
        EXPECT_TRUE(scene.RunUntil([&] { return outcome->has_value(); }));
        return outcome->value_or("never ended");
    }

    // Settles every conflict the same way and does so before the resolver returns, which is what
    // the blocking update needs.
    static CloudWorkingCopy::CloudConflictResolver Resolving(CloudConflictResolution choice) {
        return Unowned([choice](std::vector<Shared<ICloudConflict>> conflicts) {
            for (const Shared<ICloudConflict>& conflict : conflicts) {
                choice == CloudConflictResolution::UsingMine ? conflict->ResolveUsingMine()
                                                             : conflict->ResolveUsingTheirs();
            }
        });
    }

    /// A device whose copy of the item holds this text and is not sent yet.
    Device Added(std::string name, std::string_view text) const {
        Device device(std::move(name), server);
        device.Write(text);
        device.copy->Add(device.Path());
        return device;
    }

    /// A device that has sent its copy of the item with this text.
    Device Committed(std::string name, std::string_view text) const {
        Device device = Added(std::move(name), text);
        device.copy->Commit();
        return device;
    }

    TestScene scene;
    // The devices share this one instance. Tests that loop over cases empty it at the start of
    // each case, because otherwise the first device's new item would collide with the one left by
    // the previous case.
    const Shared<SimulatedCloudServer> server = SharedFrom(&SimulatedCloudServer::instance());
};

TEST_F(CloudWorkingCopyTest, TheScanMarksWhatNoLongerMatchesItsChecksumAndNeverClearsAMark) {
    Device device("a", server);
    device.copy->Add(device.Path());
    EXPECT_FALSE(device.Record().isModified) << "No file, no checksum: nothing to send.";

    device.Write("coins=10");
    device.copy->ScanForLocalModifications();
    EXPECT_TRUE(device.Record().isModified) << "A new file is a change.";

    device.copy->Commit();
    EXPECT_FALSE(device.Record().isModified);
    // The commit records the checksum of the bytes it sent, and later scans compare the file with
    // that.
    EXPECT_EQ(device.Record().pristineCrc32, Checksum::ComputeCrc32(AsBytes("coins=10")));
    const Bytes bookkeeping = Files::Read(device.Path(CloudWorkingCopy::METADATA_FILE));
    device.copy->ScanForLocalModifications();
    EXPECT_EQ(Files::Read(device.Path(CloudWorkingCopy::METADATA_FILE)), bookkeeping) << "Nothing changed: no write.";

    Files::Delete(device.Path());
    device.copy->ScanForLocalModifications();
    EXPECT_TRUE(device.Record().isModified) << "A removed file is a change.";
    // These bytes give the recorded checksum again, so a scan that recomputed the mark would clear
    // it. Keeping it costs at most a needless commit; clearing it could lose a change that is
    // still to be sent.
    device.Write("coins=10");
    device.copy->ScanForLocalModifications();
    EXPECT_TRUE(device.Record().isModified) << "A mark stays, even when the bytes match again.";
}

TEST_F(CloudWorkingCopyTest, UserDataKeysIgnoreLetterCaseAndABookkeepingRestartKeepsThem) {
    Device device("a", server);
    // The item was not added before; setting user data creates its record.
    device.copy->SetUserData(device.Path(), "Keys", std::string("5"));
    device.copy->SetUserData(device.Path(), "keys", std::string("6"));
    // A value of none leaves no entry behind, which is why one entry is expected below.
    device.copy->SetUserData(device.Path(), "coins", std::optional<std::string>());
    // Nothing is saved explicitly before the restart, so setting user data must write the
    // bookkeeping itself.
    device.Open(server);
    const CloudUserDataMap& userData = device.Record().userData.value();
    ASSERT_EQ(userData.size(), 1u);
    // The second write replaced the value but kept the spelling of the key that came first.
    EXPECT_EQ(userData.begin()->first, "Keys");
    EXPECT_EQ(userData.begin()->second, "6");
    EXPECT_EQ(device.copy->GetItem(device.Path())->dataVersion(), 5);
}

TEST_F(CloudWorkingCopyTest, AnotherDevicesCopyIsDownloadedOnlyWhereNothingChangedHere) {
    Device first = Committed("a", "coins=100");

    Device second("b", server);
    // Added without a file, the item has nothing of its own to protect, so the update may download
    // without a resolver.
    second.copy->Add(second.Path());
    second.copy->Update(nullptr);
    EXPECT_EQ(second.Read(), "coins=100");
    // The event names the item, not its full path.
    EXPECT_EQ(*second.updates, std::vector<std::string>{ITEM});
    second.copy->ScanForLocalModifications();
    EXPECT_FALSE(second.copy->isModified()) << "The download is the pristine copy.";

    // Both change it: the second to commit is out of date, keeps its bytes, and has to settle a conflict.
    first.Write("coins=150");
    // No scan is needed first: the commit finds the changed file by itself.
    first.copy->Commit();
    second.Write("coins=120");
    EXPECT_THROW(second.copy->Commit(), CloudException) << "Not until the update has been seen.";
    // This fetches only what the server says about its items. It marks the copy as out of date and
    // leaves the file alone.
    second.copy->UpdateMetadata();
    EXPECT_TRUE(second.copy->isOutOfDate());
    EXPECT_THROW(second.copy->Commit(), CloudException);
    EXPECT_EQ(second.Read(), "coins=120");
    EXPECT_THROW(second.copy->Update(nullptr), CloudException) << "A conflict that nobody settles writes nothing.";
    EXPECT_EQ(second.Read(), "coins=120");
    // The mark survives the failed update, so the conflict is not forgotten and comes up again
    // next time.
    EXPECT_TRUE(second.copy->isOutOfDate());
}

TEST_F(CloudWorkingCopyTest, EachResolutionOfAConflictKeepsExactlyTheChosenCopy) {
    const struct {
        CloudConflictResolution choice;
        const char* kept;
        // Whether the update leaves a change for the commit to send. Keeping this device's 120
        // does, as the server still holds 150; taking the server's copy does not.
        bool committed;
    } cases[] = {{CloudConflictResolution::UsingMine, "coins=120", true},
                 {CloudConflictResolution::UsingTheirs, "coins=150", false}};
    for (const auto& [choice, kept, committed] : cases) {
        server->DeleteServerDebug();
        // The kept text is part of the folder name, giving "acoins=120" and then "acoins=150", so
        // the second case does not start on the files of the first.
        Device first = Committed(std::string("a") + kept, "coins=150");
        Device second = Added(std::string("b") + kept, "coins=120");  // A first sync of one that has played.

        second.copy->Update(Resolving(choice));
        EXPECT_EQ(second.Read(), kept);
        EXPECT_EQ(second.copy->isModified(), committed);
        // After taking the server's copy there is nothing to send; the commit must then pass
        // without an error and leave the server at 150.
        second.copy->Commit();
        EXPECT_EQ(AsText(*CloudItemExtensions::GetBytes(*server->GetItem(ITEM))), kept);
        EXPECT_FALSE(second.copy->isModified());
        // The first device has not changed its file since its commit, so even a different result
        // is a plain download. With no resolver given, a conflict would throw.
        EXPECT_NO_THROW(first.copy->Update(nullptr)) << "The first device takes the result without a conflict.";
        EXPECT_EQ(first.Read(), kept);
    }
}

// The player keeps this phone's copy, whose file has gone meanwhile: nothing is sent, and the server's copy stays
// whole.
TEST_F(CloudWorkingCopyTest, AnItemWhoseFileIsMissingIsNeverSent) {
    Device first = Committed("a", "coins=150");
    Device second = Added("b", "coins=120");
    Files::Delete(second.Path());

    second.copy->Update(Resolving(CloudConflictResolution::UsingMine));
    // The commit does not fail over the missing file; it skips the item and leaves the mark set,
    // so that a later commit can send it.
    second.copy->Commit();
    EXPECT_EQ(CloudItemExtensions::GetBytes(*server->GetItem(ITEM)), ToBytes("coins=150"));
    EXPECT_TRUE(second.copy->isModified()) << "It goes up once there is a file again.";
    second.Write("coins=120");
    // The server accepts this because the update above moved the record on to the server's
    // revision; the choice did not have to be made again.
    second.copy->Commit();
    EXPECT_EQ(CloudItemExtensions::GetBytes(*server->GetItem(ITEM)), ToBytes("coins=120"));
}

// The server lists a newer copy but has lost its bytes: the update fails and the file stays as it was.
TEST_F(CloudWorkingCopyTest, ACopyWithoutBytesReplacesNothing) {
    Device first = Committed("a", "coins=150");
    Device second("b", server);
    second.copy->Add(second.Path());
    second.copy->Update(nullptr);
    first.Write("coins=170");
    first.copy->Commit();
    // Only the item's bytes are removed from the server's folder, and the reload makes the server
    // work from what is left there.
    Files::Delete(
        Paths::Combine(Paths::Combine(DeviceUtility::GetUserDataPath(), SimulatedCloudServer::REPOSITORY_DIR), ITEM));
    server->Reload();

    // The second device has changed nothing, so there is no conflict here: the exception comes
    // from the missing bytes alone.
    EXPECT_THROW(second.copy->Update(nullptr), CloudException);
    EXPECT_EQ(second.Read(), "coins=150");
}

TEST_F(CloudWorkingCopyTest, TheCopyThatLosesAConflictStaysBesideTheFile) {
    const struct {
        CloudConflictResolution choice;
        const char* lost;
    } cases[] = {{CloudConflictResolution::UsingMine, "coins=150"},
                 {CloudConflictResolution::UsingTheirs, "coins=120"}};
    for (const auto& [choice, lost] : cases) {
        server->DeleteServerDebug();
        Device first = Committed(std::string("a") + lost, "coins=150");
        Device second = Added(std::string("b") + lost, "coins=120");
        // With "mine" the file stays at 120 and the server's 150 is put beside it, so the server's
        // bytes are fetched even when they lose. With "theirs" it is the local 120 that is put
        // aside.
        second.copy->Update(Resolving(choice));
        EXPECT_EQ(second.Read(), choice == CloudConflictResolution::UsingMine ? "coins=120" : "coins=150");
        EXPECT_EQ(AsText(Files::Read(second.Path(std::string(ITEM) + CloudWorkingCopy::REPLACED_SUFFIX))), lost);
    }
}

TEST_F(CloudWorkingCopyTest, SettingTheSummaryAloneChangesNothingToSend) {
    Device device = Committed("a", "coins=10");
    device.copy->SetUserData(device.Path(), "keys", std::string("3"));
    // The scan judges the bytes of the file, so new user data alone sets no mark. Going from 10 to
    // 11 coins below does.
    device.copy->ScanForLocalModifications();
    EXPECT_FALSE(device.copy->isModified());
    device.Write("coins=11");
    device.copy->ScanForLocalModifications();
    EXPECT_TRUE(device.copy->isModified());
}

TEST_F(CloudWorkingCopyTest, ACommitWhoseAnswerWasLostIsNeitherLostNorSentAsAConflict) {
    Device device = Committed("a", "coins=100");
    device.Write("coins=130");

    // The server stored the new copy, but the answer never came: the bookkeeping still names the old revision.
    server->CommitItems(std::nullopt, {device.copy->GetItem(device.Path())});
    device.Open(server);
    // The server is newer and the file differs from the last known copy, which elsewhere in these
    // tests is a conflict. Here both sides hold "coins=130", and the update moves on to the stored
    // revision without asking.
    device.copy->Update(nullptr);  // No resolver: a conflict would throw.
    EXPECT_TRUE(device.copy->isModified()) << "Sent again as the successor of the stored copy.";
    device.copy->Commit();
    EXPECT_EQ(AsText(*CloudItemExtensions::GetBytes(*server->GetItem(ITEM))), "coins=130");
    EXPECT_EQ(device.Read(), "coins=130");
}

TEST_F(CloudWorkingCopyTest, AFailureWhileReplacingFilesRestoresEveryPreviousFile) {
    Device first = Committed("a", "coins=150");
    Device second = Added("b", "coins=120");
    // A folder on the name that the old file would be moved to makes that step fail after the
    // download, before the new file is in place.
    Files::CreateFolder(second.Path(std::string(ITEM) + CloudWorkingCopy::BAK_SUFFIX));  // The move aside fails.

    EXPECT_THROW(second.copy->Update(Resolving(CloudConflictResolution::UsingTheirs)), CloudException);
    EXPECT_EQ(second.Read(), "coins=120");
    EXPECT_FALSE(Files::Exists(second.Path(std::string(ITEM) + CloudWorkingCopy::TEMP_SUFFIX)));
    EXPECT_TRUE(second.Record().isOutOfDate) << "What the server said is kept; the file is not replaced.";
    // No update is announced, as listeners would otherwise reload a file that has not changed.
    EXPECT_TRUE(second.updates->empty());
    // The test leaves the blocking folder in place, so the restart must not mistake it for a saved
    // file to bring back.
    second.Open(server);
    EXPECT_EQ(second.Read(), "coins=120");
    EXPECT_TRUE(second.Record().isOutOfDate) << "The bookkeeping on disk is whole.";
}

// An apply moves the item file aside, the new one in, the bookkeeping aside and the new one in, and then deletes what
// it moved aside. A kill may fall between any two of those steps: the next start finds one whole state, the one before
// the apply or the one after it, and later applies work.
TEST_F(CloudWorkingCopyTest, AKillInTheMiddleOfAnApplyLeavesOneWholeStateAndLaterAppliesWork) {
    const std::string bookkeeping = CloudWorkingCopy::METADATA_FILE;
    const std::string temp = CloudWorkingCopy::TEMP_SUFFIX;
    const std::string bak = CloudWorkingCopy::BAK_SUFFIX;
    // Each row is the disk at one point of the apply. What decides the outcome is the old
    // bookkeeping: while it is still in place, the start goes back to 100, even if the new file
    // has already been moved in. Once it has been moved aside, the start completes the apply and
    // ends at 150.
    const struct {
        const char* step;
        bool fileIsNew;  ///< The new file lies in the item's place.
        // This and the next flag describe the bookkeeping in its proper place. Both are false in
        // the third row, where the old one has been moved aside and the new one has not yet been
        // moved in.
        bool bookkeepingIsNew;
        bool bookkeepingIsOld;
        bool bookkeepingMovedAside;
        // The new bookkeeping still lies under its temporary name. It is false in the last row
        // because the file has been moved into place by then.
        bool newBookkeepingWritten;
        const char* kept;
    } cases[] = {
        {"after moving the file aside", false, false, true, false, true, "coins=100"},
        {"after moving the new file in", true, false, true, false, true, "coins=100"},
        {"after moving the bookkeeping aside", true, false, false, true, true, "coins=150"},
        {"before deleting what was moved aside", true, true, false, true, false, "coins=150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        server->DeleteServerDebug();
        Device first = Committed(std::string("a") + c.step, "coins=100");
        Device second(std::string("b") + c.step, server);
        second.copy->Add(second.Path());
        second.copy->Update(nullptr);
        // Both versions of the bookkeeping are taken from real updates, so the disk rebuilt below
        // holds revisions and checksums that the server knows.
        const Bytes oldBookkeeping = Files::Read(second.Path(bookkeeping));
        first.Write("coins=150");
        first.copy->Commit();
        second.copy->Update(nullptr);
        const Bytes newBookkeeping = Files::Read(second.Path(bookkeeping));
        ASSERT_EQ(second.Read(), "coins=150");

        // The disk as the kill left it.
        Files::Delete(second.Path());
        Files::Delete(second.Path(bookkeeping));
        // Moving the old file aside is the first step, so its copy exists in every row.
        Files::WriteAtomically(second.Path(std::string(ITEM) + bak), AsBytes("coins=100"));
        // The new bytes are either in the item's place or still under the temporary name. In the
        // first row the item's own name is therefore missing altogether.
        Files::WriteAtomically(second.Path(std::string(ITEM) + (c.fileIsNew ? "" : temp)), AsBytes("coins=150"));
        if (c.bookkeepingIsNew || c.bookkeepingIsOld) {
            Files::WriteAtomically(second.Path(bookkeeping), c.bookkeepingIsNew ? newBookkeeping : oldBookkeeping);
        }
        if (c.bookkeepingMovedAside) {
            Files::WriteAtomically(second.Path(bookkeeping + bak), oldBookkeeping);
        }
        if (c.newBookkeepingWritten) {
            Files::WriteAtomically(second.Path(bookkeeping + temp), newBookkeeping);
        }

        // The repair happens while the working copy is being opened, before any scan or update.
        second.Open(server);
        EXPECT_EQ(second.Read(), c.kept);
        for (const std::string& leftover :
             {std::string(ITEM) + temp, std::string(ITEM) + bak, bookkeeping + temp, bookkeeping + bak}) {
            EXPECT_FALSE(Files::Exists(second.Path(leftover))) << leftover;
        }
        EXPECT_FALSE(second.copy->isModified()) << "The file and the bookkeeping agree.";
        first.Write("coins=170");
        first.copy->Commit();
        // With no resolver, this passes only if the repaired record matches the file. A device
        // that went back to 100 goes straight to 170 without ever taking 150.
        EXPECT_NO_THROW(second.copy->Update(nullptr));
        EXPECT_EQ(second.Read(), "coins=170");
        second.copy->ScanForLocalModifications();
        EXPECT_FALSE(second.copy->isModified());
    }
}

TEST_F(CloudWorkingCopyTest, ANewerDataVersionOnTheServerMakesTheCopyIncompatible) {
    // Data version 9 on the server meets 5 on the other device. The lower one must not download a
    // save in a format newer than its own.
    Device newer("a", server, 9);
    newer.Write("coins=1");
    newer.copy->Add(newer.Path());
    newer.copy->Commit();
    Device older("b", server, 5);
    older.copy->Add(older.Path());
    try {
        older.copy->Update(nullptr);
        ADD_FAILURE() << "It read a save it cannot understand.";
    } catch (const CloudException& error) {
        EXPECT_STREQ(error.what(), "Incompatible data version.");
    }
    // The verdict is kept in the working copy, and the save file is not created.
    EXPECT_TRUE(older.copy->isIncompatible());
    EXPECT_FALSE(Files::Exists(older.Path()));
    try {
        older.copy->Update(nullptr);
    } catch (const CloudException& error) {
        EXPECT_STREQ(error.what(),
                     "Update: Cannot update because working copy is incompatible with server data version.");
    }
}

TEST_F(CloudWorkingCopyTest, AnAsynchronousUpdateWaitsForTheChoiceAndAnAbortWritesNothing) {
    Device first = Committed("a", "coins=150");
    Device second = Added("b", "coins=120");

    // The callbacks run in later steps of the scene, so what they write is held in shared objects
    // that they own together with the test.
    auto pending = MakeShared<std::vector<Shared<ICloudConflict>>>();
    auto message = MakeShared<std::optional<std::string>>();
    auto ended = MakeShared<bool>(false);
    second.copy->UpdateAsync(
        Unowned([pending](std::vector<Shared<ICloudConflict>> conflicts) { *pending = conflicts; }),
        Unowned([message, ended](bool, std::optional<std::string> text) {
            *message = text;
            *ended = true;
        }));
    ASSERT_TRUE(scene.RunUntil([&] { return !pending->empty(); }));
    scene.Step(10);
    EXPECT_FALSE(*ended) << "The player has not chosen yet.";
    // Only one operation may run at a time; a second one is turned away with an empty handle and
    // not queued.
    EXPECT_EQ(second.copy->CommitAsync(nullptr), RoutineHandle()) << "Refused while the update waits.";
    EXPECT_TRUE(second.copy->operationInProcess());

    second.copy->Abort();
    // Aborting does not end the operation on the spot as far as the test relies on it: the scene
    // runs until the handler has been told.
    ASSERT_TRUE(scene.RunUntil([&] { return *ended; }));
    EXPECT_EQ(*message, "Update was aborted.");
    EXPECT_EQ(second.Read(), "coins=120");

    // The next update finds the conflict afresh, and the choice made later still lands.
    *pending = {};
    *ended = false;
    second.copy->UpdateAsync(
        Unowned([pending](std::vector<Shared<ICloudConflict>> conflicts) { *pending = conflicts; }),
        Unowned([message, ended](bool, std::optional<std::string> text) {
            *message = text;
            *ended = true;
        }));
    ASSERT_TRUE(scene.RunUntil([&] { return !pending->empty(); }));
    // The choice is made long after the resolver has returned; the waiting update picks it up as
    // the scene runs.
    pending->front()->ResolveUsingTheirs();
    ASSERT_TRUE(scene.RunUntil([&] { return *ended; }));
    EXPECT_EQ(*message, std::nullopt);
    EXPECT_EQ(second.Read(), "coins=150");
}

TEST_F(CloudWorkingCopyTest, FailuresOfTheServerAndOfTheResolverAreReportedAndChangeNoFile) {
    Device first = Committed("a", "coins=150");
    Device second = Added("b", "coins=120");

    EXPECT_EQ(Await([&](auto handler) {
                  // An exception thrown by the resolver does not escape into the scene; the update
                  // ends and reports it as a message.
                  second.copy->UpdateAsync(
                      Unowned([](std::vector<Shared<ICloudConflict>>) { throw std::runtime_error("broken popup"); }),
                      handler);
              }),
              "Conflict resolver exception.");
    server->simulateError = true;
    // The request fails before any conflict is known, so the missing resolver plays no part. The
    // metadata update below also passes on the server's own text.
    EXPECT_EQ(Await([&](auto handler) { second.copy->UpdateAsync(nullptr, handler); }), "Update request failed.");
    EXPECT_EQ(Await([&](auto handler) { first.copy->UpdateMetadataAsync(handler); }),
              "UpdateMetadataAsync failed with error: Simulated error.");
    // The server is a shared instance that outlives this test, so the simulated failure is
    // switched off again.
    server->simulateError = false;
    EXPECT_EQ(second.Read(), "coins=120");
}

TEST_F(CloudWorkingCopyTest, ResolvingWithBytesWritesThemAsTheyWereAndCommitsThemOnTheServersRevision) {
    Device first = Committed("a", "coins=150");
    Device second = Added("b", "coins=120");

    second.copy->Update(Unowned([](std::vector<Shared<ICloudConflict>> conflicts) {
        Bytes merged = ToBytes("coins=270");
        conflicts.front()->ResolveWith(merged, nullptr);
        merged[0] = 'X';
        conflicts.front()->ResolveUsingMine();
        // A choice is not final while the resolver runs: keeping this device's 120 was chosen just
        // before, and this call replaces it.
        conflicts.front()->ResolveWith(ToBytes("coins=270"), nullptr);  // The last choice wins.
    }));
    EXPECT_EQ(second.Read(), "coins=270");
    // The second device has not committed before. The commit succeeds because resolving put the
    // merged bytes on top of the revision that holds 150.
    second.copy->Commit();
    EXPECT_EQ(AsText(*CloudItemExtensions::GetBytes(*server->GetItem(ITEM))), "coins=270");
}

}  // namespace
}  // namespace zemlin
