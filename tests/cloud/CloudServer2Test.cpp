#include <gtest/gtest.h>

#include "cloud/storage/CloudServer2.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "engine/platform/web/Web.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "storage/streams/BufferStream.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// An account that can sign in without any interaction: the identity and the signature are there
// from the start, and updating starts no routine.
struct GoogleUser : ITarvoAuthPlatform {
    std::string name() const override { return "Google"; }
    std::optional<Identity> value() const override { return Identity{{"googleId", "ann"}}; }
    std::optional<std::string> signature() const override { return "ann"; }
    RoutineHandle UpdateAsync() override { return {}; }
};

/// An item that the test makes up.
Shared<ICloudItem> MadeUp(std::string name, std::optional<Bytes> bytes, std::optional<std::string> revision = {}) {
    return MakeShared<CloudWorkingCopy::LocalItem>(CloudWorkingCopy::LocalItem::Fields{
        .name = std::move(name),
        .revision = std::move(revision),
        .sourceDescription = "Phone",
        .sourceInstallationId = "install-1",
        .dataVersion = 3,
        .userData = MakeShared<CloudUserData>(CloudUserDataMap{{"keys", "7"}}),
        .getDataStream = Unowned([bytes](const CloudWorkingCopy::LocalItem&) -> std::unique_ptr<Stream> {
            // The lambda holds its own copy of the bytes and opens a new stream on each call, so
            // an item can be read more than once. No bytes gives a null stream, while an empty
            // array still gives a stream.
            return bytes ? std::make_unique<BufferStream>(*bytes) : nullptr;
        }),
    });
}

struct StartedServices {
    StartedServices() {
        DeviceStandIn::Install();
        TarvoWebClient::InitAutomatically("test_app");
        BackendStandIn::Install();
    }
};

class CloudServer2Test : public testing::Test, private StartedServices {
protected:
    CloudServer2Test() {
        const auto json = MakeShared<TarvoSerializer>();
        const auto folder = MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath());
        auth = MakeShared<TarvoAuth>(WebAddress::TryParse(ServiceAddresses::ACCOUNTS.Get()),
                                     MakeShared<JsonFileStorage>(folder, json), true, json,
                                     std::vector<Shared<ITarvoAuthPlatform>>{MakeShared<GoogleUser>()});
        server = MakeShared<CloudServer2>(WebAddress::TryParse(ServiceAddresses::CLOUD_SAVE.Get()), auth, json);
    }

    /// Runs an asynchronous operation and answers its result.
    template <class Result>
    Shared<Result> Await(auto start) {
        // The handler shares ownership of the slot, so an answer that comes after this function
        // has returned still has somewhere to go. The slot doubles as the end signal: it is null
        // until an answer arrives.
        auto result = MakeShared<Shared<Result>>();
        start(
            CloudServerRequestCompleteHandler<Result>(Unowned([result](Shared<Result> answer) { *result = answer; })));
        EXPECT_TRUE(scene.RunUntil([&] { return static_cast<bool>(*result); }));
        return *result;
    }

    TestScene scene;
    Shared<TarvoAuth> auth;
    Shared<CloudServer2> server;
};

TEST(CloudServer2Revisions, AreMillisecondsInHexadecimalAndOnlyPlainHexadecimalReadsBack) {
    // Noon on 1 March 2017 is 1488369600000 milliseconds after the epoch, which is 15A89BDC600 in
    // hexadecimal.
    const DateTime march{2017, 3, 1, 12, 0, 0, DateKind::Utc};
    EXPECT_EQ(CloudServer2::ToRevision(march), "15A89BDC600");
    EXPECT_EQ(CloudServer2::ToRevision(std::nullopt), std::nullopt);
    // One millisecond before the epoch is -1, written as its 64-bit two's complement pattern.
    EXPECT_EQ(CloudServer2::ToRevision(DateTime::UnixEpoch() - Duration::Milliseconds(1)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(CloudServer2::FromRevision("15a89bdc600"), march);
    // Refused in turn: no digits, a prefix, a sign, a space inside, a letter past F, and seventeen
    // digits, which is 2 to the power of 64 and one more than 64 bits can hold.
    for (const char* text : {"", "0x15A", "-15A", "15A 6", "G1", "10000000000000000"}) {
        EXPECT_EQ(CloudServer2::FromRevision(text), std::nullopt) << text;
    }
    // The list is flat, name then revision. An item without a revision is left out, as there is
    // nothing to refer to, and a comma inside a name is escaped so that it does not read as a
    // separator.
    EXPECT_EQ(CloudServer2::MakeReferenceList(
                  {MadeUp("cloudA7", {}, "15A89BDC600"), MadeUp("new", {}), MadeUp("x,y", {}, "15A89BDC600")}),
              "cloudA7,15A89BDC600,x\\,y,15A89BDC600");
}

TEST_F(CloudServer2Test, ItemsGoUpCompressedWhenThatPaysAndComeBackAsTheyWere) {
    const Bytes small(255, 'a');
    const Bytes large(4000, 'b');
    const auto committed = Await<CloudServerCommitResult>([&](auto handler) {
        server->CommitItemsAsync(std::nullopt, {MadeUp("small", small), MadeUp("large", large), MadeUp("none", {})},
                                 handler);
    });
    ASSERT_EQ(committed->status, CloudSaveStatus::OK) << committed->errorMessage.value_or("");
    const auto& info = committed->commitInfo.value();
    // 255 equal bytes would shrink well, yet they go up at their full size, so it is not only the
    // content that decides on compression. The 4000 bytes below do get compressed.
    EXPECT_EQ(info.at("small").compressedSize, 255);
    EXPECT_EQ(info.at("large").size, 4000);
    EXPECT_LT(info.at("large").compressedSize, 100);
    EXPECT_EQ(info.at("none").size, 0);
    ASSERT_EQ(committed->items->size(), 3u);

    // This blocking call works because the commit above has signed the account in, which also
    // gives it a tag to pass.
    const auto listed = server->ListItems(auth->tarvoTag());
    ASSERT_EQ(listed->items->size(), 3u);
    for (const Shared<ICloudItem>& item : *listed->items) {
        EXPECT_EQ(item->GetDataStream(), nullptr) << "The list carries no bytes.";
        EXPECT_EQ(item->dataVersion(), 3);
        EXPECT_EQ(item->sourceInstallationId(), "install-1");
        // The key went up as "keys"; looking it up ignores letter case after the round trip too.
        EXPECT_EQ((*item->userData())["KEYS"], "7");
    }

    // Naming the small one at its revision leaves the others to come with their bytes.
    const Shared<ICloudItem> knownSmall = MadeUp("small", {}, listed->items->at(2)->revision());
    ASSERT_EQ(listed->items->at(2)->name(), "small");
    // The answer holds what differs from the named copies: "small" is current and stays out,
    // "large" and "none" were not named and come along, and "gone" returns without a revision.
    const auto updated = server->UpdateItems(std::nullopt, {knownSmall, MadeUp("gone", {}, "15A89BDC600")});
    std::vector<std::string> names;
    for (const Shared<ICloudItem>& item : *updated->items) {
        names.push_back(item->name());
        if (item->name() == "large") {
            EXPECT_EQ(CloudItemExtensions::GetBytes(*item), large);
        }
        if (item->name() == "gone") {
            EXPECT_EQ(item->revision(), std::nullopt) << "The server no longer holds it.";
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"gone", "large", "none"}));

    const auto stale = server->CommitItems(std::nullopt, {MadeUp("large", small)});
    EXPECT_EQ(stale->status, CloudSaveStatus::OutOfDate) << "A copy without the base revision replaces nothing.";
    // Naming no known items asks for everything, so the first item is "large", still with its 4000
    // bytes after the refused commit.
    EXPECT_EQ(CloudItemExtensions::GetBytes(*server->UpdateItems(std::nullopt, {})->items->at(0)), large);
}

TEST_F(CloudServer2Test, FailuresAreReportedInTheirOwnWords) {
    const auto wrongTag =
        Await<CloudServerResult>([&](auto handler) { server->ListItemsAsync(std::string("someone-else"), handler); });
    EXPECT_EQ(wrongTag->status, CloudSaveStatus::Error);
    EXPECT_EQ(wrongTag->errorMessage, "Wrong tarvo tag.");

    // Each reply has code 500, so the content type and the body decide the message: a page that is
    // no document, a proper document carrying an error, and bytes that only claim to be one. The
    // expected text is a prefix, since details may follow it.
    const struct {
        const char* contentType;
        Bytes body;
        std::string message;
    } cases[] = {
        {"text/html", ToBytes("<html>down</html>"), "Request failed: "},
        {"application/bson",
         ToBson(TarvoSerializer(),
                ServiceResponse<CloudServer2::ResponseObject>{
                    .error = Backend::Error{.category = "CloudSave", .code = 3000, .message = "Internal error"}}),
         "Request failed: "},
        {"application/bson", ToBytes("not a document"), "Error parsing response"},
    };
    for (const auto& [contentType, body, message] : cases) {
        Web::Serve("broken.example", Unowned([contentType, body](const WebRequest&) {
                       return WebReply{.code = 500, .headers = {{"Content-Type", contentType}}, .body = body};
                   }));
        // Only the save address is broken. The account is the fixture's own, so signing in still
        // succeeds and the failure comes from the list request.
        const auto broken = MakeShared<CloudServer2>(WebAddress::TryParse("https://broken.example/"), auth,
                                                     MakeShared<TarvoSerializer>());
        const auto failed =
            Await<CloudServerResult>([&](auto handler) { broken->ListItemsAsync(std::nullopt, handler); });
        EXPECT_EQ(failed->status, CloudSaveStatus::Error);
        EXPECT_TRUE(failed->errorMessage.value_or("").starts_with(message)) << failed->errorMessage.value_or("");
        // A failure gives no list at all rather than an empty one, so it cannot be mistaken for a
        // cloud without saves.
        EXPECT_EQ(failed->items, std::nullopt);
    }
}

TEST_F(CloudServer2Test, TheBlockingFormsRefuseAnAccountThatIsNotSignedIn) {
    try {
        // No asynchronous request has run in this test, so there is no token yet, and the blocking
        // form throws instead of signing in by itself.
        server->ListItems(std::nullopt);
        ADD_FAILURE() << "It asked without a token.";
    } catch (const CloudException& error) {
        EXPECT_STREQ(error.what(), "Not authenticated.");
    }
    EXPECT_THROW(CloudServer2(std::nullopt, auth, MakeShared<TarvoSerializer>()), NullArgumentError);
}

}  // namespace
}  // namespace zemlin
