/*
 * Checks that a Wallet saved under a name comes back equal, first through the two storages, then
 * through the file functions and the serializer on their own. The tests that touch files each
 * start with a ScratchFolder of their own, so nothing saved by one is seen by another. RICH and
 * POOR differ in both fields, so a comparison shows which of two saves was read.
 */
#include <gmock/gmock.h>

#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "storage/objects/FileSystemExtensions.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

struct Wallet {
    static void Describe(TypeBuilder<Wallet>& type) {
        type.Field("owner", &Wallet::owner).Field("coins", &Wallet::coins);
    }

    bool operator==(const Wallet&) const = default;

    std::string owner;
    int coins = 0;
};

const Wallet RICH = {"Zoë", 900};
const Wallet POOR = {"Al", 1};

TEST(FileStorage, KeepsObjectsByNameInEitherFormat) {
    const ScratchFolder folder;
    const auto root = MakeShared<SafeFileSystem>(folder.Path(), AsBytes("salt"), 1);
    const auto serializer = MakeShared<TarvoSerializer>();
    JsonFileStorage json(root->Subdirectory("json"), serializer);
    BsonFileStorage bson(root->Subdirectory("bson"), serializer);

    for (IStorage* storage : std::initializer_list<IStorage*>{&json, &bson}) {
        // Starts out as RICH so that the failed TryLoad below is seen to reset it to a default
        // Wallet, not to leave it as it was.
        Wallet loaded = RICH;
        EXPECT_THROW(storage->Load<Wallet>("wallet"), FileNotFoundError);
        EXPECT_FALSE(storage->TryLoad("wallet", loaded));
        EXPECT_EQ(loaded, Wallet());
        EXPECT_THROW(storage->Save("../wallet", RICH), ArgumentError);

        storage->Save("wallet", RICH);
        // The second save gives Revert something to undo: POOR is read first, RICH after the
        // revert. It also mixes plain and Shared values, which are stored alike.
        storage->Save("wallet", MakeShared<Wallet>(POOR));
        EXPECT_EQ(*storage->Load<Shared<Wallet>>("wallet"), POOR);
        EXPECT_TRUE(storage->Revert("wallet"));
        EXPECT_TRUE(storage->TryLoad("wallet", loaded));
        EXPECT_EQ(loaded, RICH);
    }
    // Looks past the storages at the files, since a round trip alone wouldn't show which format
    // each one wrote.
    EXPECT_EQ(AsText(LoadRawData(*root->File("json/wallet"))).front(), '{');
    EXPECT_EQ(LoadBsonObject<Wallet>(*root->File("bson/wallet"), *serializer), RICH);

    json.Delete("wallet");
    // Deleting an item that is already gone must pass quietly.
    json.Delete("wallet");
    EXPECT_FALSE(json.ItemExists("wallet"));
}

TEST(FileSystemExtensions, AnEditedFileIsRefusedEvenThoughItStillParses) {
    const ScratchFolder folder;
    const auto file = SafeFileSystem(folder.Path()).File("wallet");
    const TarvoSerializer serializer;
    // Of the 16 bytes, 2 and 14 pick those after the dashes: 3 of byte order mark and 11 of JSON.
    SaveRawData(*file, AsBytes("--\xEF\xBB\xBF{\"coins\":1}"), 2, 14);
    EXPECT_EQ(LoadJsonValue<Wallet>(*file, serializer).coins, 1);

    Bytes bytes = ReadAllBytes(*file);
    // Turns the 1 before the closing brace into a 9. The JSON stays valid, so a parse error can't
    // be what refuses it.
    bytes[bytes.size() - 2] = '9';
    WriteAllBytes(*file, bytes);
    EXPECT_THROW(LoadJsonValue<Wallet>(*file, serializer), InvalidTamperProofDataException);
}

TEST(FileSystemExtensions, OnlyJsonCanStoreAnAbsentObject) {
    const ScratchFolder folder;
    const auto file = SafeFileSystem(folder.Path()).File("wallet");
    const TarvoSerializer serializer;
    const Shared<Wallet> none;
    // Gives the two refused saves below something they could damage; RICH must still be there
    // afterwards.
    SaveObject(*file, RICH, serializer);

    EXPECT_THROW(SaveObject(*file, none, serializer), NullArgumentError);
    EXPECT_THROW(SaveBsonObject(*file, none, serializer), NullArgumentError);
    EXPECT_EQ(LoadObject<Wallet>(*file, serializer), RICH);

    SaveJsonValue(*file, none, serializer);
    EXPECT_EQ(AsText(LoadRawData(*file)), "null");
    EXPECT_FALSE(LoadJsonValue<Shared<Wallet>>(*file, serializer));
}

TEST(SerializerExtensions, DeserializeRecognisesEitherFormat) {
    const TarvoSerializer serializer;
    EXPECT_EQ(Serialize(serializer, RICH), ToBson(serializer, RICH));
    EXPECT_EQ(FromBson<Wallet>(serializer, ToBson(serializer, RICH)), RICH);
    EXPECT_EQ(Deserialize<Wallet>(serializer, ToBson(serializer, RICH)), RICH);
    // The key OWNER fills the field owner, so names match whatever their case.
    EXPECT_EQ(Deserialize<Wallet>(serializer, AsBytes(R"({"OWNER": "Al", "coins": 1})")), POOR);
    EXPECT_EQ(ConvertValue<Wallet>(serializer, FromJson<Value>(serializer, ToJson(serializer, RICH))), RICH);
    EXPECT_EQ(FromJson<Value>(serializer, R"({"A":1})")["a"], 1);
    // Given the type at run time, FromJson returns a boxed Wallet, which can't be unboxed as an
    // int.
    EXPECT_THROW(Unbox<int>(FromJson(serializer, TypeOf<Wallet>(), "{}")), InvalidCastError);
}

}  // namespace
}  // namespace zemlin
