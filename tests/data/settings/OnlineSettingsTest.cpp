/*
 * Covers the older settings format, a signed text of bracketed keys, from the checksum through
 * typed reads to the stored file. SettingsServer answers the game's request and waits for the
 * download to end, so values can be read as soon as Publish or Answer returns. The settings are
 * one instance per process, which is why the tests of a fresh start run in processes of their own.
 * A reply takes effect only if it arrives with a good status, within the size limit and with a
 * matching checksum; it then replaces every earlier value.
 */
#include <gtest/gtest.h>

#include "SettingsServer.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/WallClock.h"
#include "net/backend/ResponseLimits.h"
#include "net/device/DeviceUtility.h"
#include "storage/files/FileUtil.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {

using Info::OnlineSettings;

TEST(OnlineSettings, ChecksRepliesAgainstTheirFirstLine) {
    // Has to come before the checks, because the expected sum covers the body together with this
    // value.
    Configuration::Set(Globals::SERVER_SALT.name, "salt");
    const std::string sum = "97e9df2a56f234b8715411b236435a6d28337522";  // sha1sum of "[a] 1salt".
    // The first line must be the sum and nothing else. Its hex digits may be of either case and
    // the line may end in \r\n, while line breaks at the end of the body do not count towards the
    // sum. A sum without a line break after it, or with an empty line before it, fails.
    const struct {
        std::string reply;
        bool isValid;
    } cases[] = {
        {sum + "\n[a] 1", true},         {Text::ToUpper(sum) + "\r\n[a] 1\n\n", true},
        {sum + "\n[a] 2", false},        {sum + "[a] 1", false},
        {"\n" + sum + "\n[a] 1", false}, {"", false},
    };
    for (const auto& [reply, isValid] : cases) {
        EXPECT_EQ(OnlineSettings::ValidateChecksum(reply), isValid) << reply;
    }
}

TEST(OnlineSettings, ReadsValuesAsTheTypeOfTheirDefault) {
    SettingsServer server;
    // A value runs up to the next bracketed key, line breaks included, so lines reads as two lines
    // and empty as an empty text.
    server.Publish("[on] TRUE\n[one] 1\n[minus] -4\n[comma] 1,5\n[big] 3000000000\n[lines] a\nb\n[empty]");
    const OnlineSettings& settings = OnlineSettings::instance();
    const CapturedConsole console;

    EXPECT_TRUE(settings.GetValue("on", false));
    EXPECT_EQ(settings.GetValue("minus", 7), -4);
    // 3000000000 fits an unsigned int and a double but is above 2147483647, so the same key read
    // as an int, further down, gives the default.
    EXPECT_EQ(settings.GetValue("big", 7u), 3'000'000'000u);
    // The comma is taken as a separator of thousands and not as a decimal point: 1,5 becomes 15.
    EXPECT_EQ(settings.GetValue("comma", 0.f), 15.f);
    EXPECT_EQ(settings.GetValue("big", 0.0), 3e9);
    EXPECT_EQ(settings.GetValue("lines", "none"), "a\nb");
    EXPECT_EQ(settings.GetValue("empty", "none"), "");
    // Keys match by case, and a missing key gives the default without an error; only a value that
    // is there but cannot be read as the wanted type is logged.
    EXPECT_EQ(settings.GetValue("ONE", 7), 7);
    EXPECT_TRUE(console.Entries().empty());

    // Each of these four reads finds its key but cannot convert the value, so each returns the
    // default and logs one error, in this order. The entry at index 1 is therefore that of comma
    // read as an int.
    EXPECT_FALSE(settings.GetValue("one", false));
    EXPECT_EQ(settings.GetValue("comma", 7), 7);
    EXPECT_EQ(settings.GetValue("big", 7), 7);
    EXPECT_EQ(settings.GetValue("minus", 7u), 7u);
    const auto errors = console.Texts(ConsoleKind::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[1], "OnlineSettings.GetValue() comma returns the defaultValue because send string was 1,5");
}

TEST(OnlineSettings, TellsTheServerAboutTheDevice) {
    // India is five and a half hours ahead of UTC, which the address gives in decimal hours as
    // 5.50.
    WallClock::SetZone("Asia/Kolkata");
    SettingsServer server;
    server.Publish("[a] 1");
    const std::string expected =
        "http://game.zemlin.example/newonlinesettings.php?platform=android&locale=" + DeviceUtility::GetLocale() +
        "&timezone=5.50&version=" + DeviceUtility::GetBundleVersion();
    EXPECT_EQ(server.urls, std::vector{expected});
}

TEST(OnlineSettings, EscapesWhatThePhoneReportsSoThatItAddsNoParameter) {
    WallClock::SetZone("Asia/Kolkata");
    // Unescaped, the & would begin a parameter x of its own, and the # in the version would cut
    // off the rest of the query. They have to arrive as %26 and %23, with = as %3D and the blank
    // as %20.
    SystemFacts::Current().locale = "en-US&x=1";
    SystemFacts::Current().applicationVersion = "2.0 beta#3";
    SettingsServer server;
    server.Publish("[a] 1");
    EXPECT_EQ(server.urls, std::vector<std::string>{"http://game.zemlin.example/newonlinesettings.php?platform=android"
                                                    "&locale=en-US%26x%3D1&timezone=5.50&version=2.0%20beta%233"});
}

// The result passed to the event tells whether the transfer succeeded, not whether the reply was
// accepted: a page of HTML and a wrong checksum both report true with an error on the console,
// while a correctly signed body sent with status 500 reports false and logs nothing. In all three
// cases the value stays 1.
TEST(OnlineSettings, KeepsItsValuesUnlessAReplyVerifies) {
    const struct {
        std::string reply;
        int code;
        bool result;
        std::vector<std::string> errors;
    } cases[] = {
        {SettingsServer::Signed("[a] 2"), 500, false, {}},
        {"<html>[a] 2", 200, true, {"OnlineSettings download failed: <html>[a] 2"}},
        {"bad\n[a] 2", 200, true, {"OnlineSettings checksum verification failed"}},
    };
    SettingsServer server;
    OnlineSettings& settings = OnlineSettings::instance();
    server.Publish("[a] 1");
    for (const auto& [reply, code, result, errors] : cases) {
        const CapturedConsole console;
        const auto results = server.scene.Record(settings.onOnlineSettingsDownloadResult);
        server.Answer(reply, code);
        EXPECT_EQ(results.Raises(), std::vector{std::tuple(result)}) << reply;
        EXPECT_EQ(console.Texts(ConsoleKind::Error), errors);
        EXPECT_EQ(settings.GetValue("a", 0), 1) << reply;
    }
    // The checksum to show is taken from the last reply even though that reply was refused.
    EXPECT_EQ(settings.GetChecksumToShow(), "bad");

    // A verified reply replaces the whole set, so a key that it leaves out is gone.
    server.Publish("[b] 2");
    EXPECT_FALSE(settings.HasValue("a"));
}

TEST(OnlineSettings, RefusesAnAnswerTooLargeForSettingsAndKeepsItsFile) {
    SettingsServer server;
    OnlineSettings& settings = OnlineSettings::instance();
    server.Publish("[a] 1");
    // The stored bytes are compared as well, since a refused reply must change neither the values
    // in memory nor those that the next start reads.
    const Bytes stored = Files::Read(OnlineSettings::GetSaveDataPath());

    const CapturedConsole console;
    const auto results = server.scene.Record(settings.onOnlineSettingsDownloadResult);
    // The reply is correctly signed, so its size is the only ground for refusing it: the padding
    // alone is as long as the limit, and the rest takes it over.
    server.Publish("[a] 2\n[padding] " + std::string(ResponseLimits::SETTINGS, 'x'));

    EXPECT_EQ(results.Raises(), std::vector{std::tuple(false)});
    EXPECT_EQ(console.CountOf("Refused the reply of "), 1);
    EXPECT_EQ(settings.GetValue("a", 0), 1);
    EXPECT_EQ(Files::Read(OnlineSettings::GetSaveDataPath()), stored);
}

TEST(OnlineSettings, RunsOneDownloadAtATimeAndLeavesNothingBehind) {
    SettingsServer server;
    OnlineSettings& settings = OnlineSettings::instance();
    std::string calls;
    // The handler asks for another download while the current one is finishing. That request has
    // to be ignored, or each download would start the next without end.
    settings.AddOnFinishedDownloadingOnlineSettingsHandler({&server, [&] {
                                                                calls += "finished";
                                                                settings.DownloadNow();
                                                            }});
    settings.onOnlineSettingsDownloadResult.Add(&server, [&](bool) { calls += "result "; });

    // This download is still running when Publish asks for its own, so the two calls must lead to
    // one request.
    settings.DownloadNow();
    server.Publish("[a] 1");
    // Gives a wrongly started second download the time to show up, and the object that ran the
    // first one the time to go away.
    server.scene.Step();

    EXPECT_EQ(server.urls.size(), 1u);
    EXPECT_EQ(calls, "result finished");
    EXPECT_FALSE(Scene::Find("OnlineSettingsDownloader"));
}

// An exception from a handler must not leave the settings marked as downloading. If it did, the
// wait in Answer would not end in success and the second Publish would be turned away.
TEST(OnlineSettings, DownloadsAgainAfterAHandlerThrew) {
    SettingsServer server;
    OnlineSettings& settings = OnlineSettings::instance();
    // Kept in a variable because the same callback is needed again to remove it.
    const Callback<> faulty = [] { throw FormatError("A malformed entry."); };
    settings.AddOnFinishedDownloadingOnlineSettingsHandler(faulty);
    server.scene.ExpectEscapedExceptions(1);
    server.Publish("[a] 1");

    settings.RemoveOnFinishedDownloadingOnlineSettingsHandler(faulty);
    server.Publish("[a] 2");
    EXPECT_EQ(settings.GetValue("a", 0), 2);
}

// Three processes share one stored file. The first writes it, the second reads its value without
// any download and then damages it, and the third must start with no settings instead of failing.
// The bytes in the first pin the stored form: a change to it would make files already on devices
// unreadable.
TEST(OnlineSettings, StartsFromItsFileUnlessThatIsDamaged) {
    InFreshProcess([] {
        SettingsServer().Publish("[a] 12");
        EXPECT_EQ(FileUtil::Load(OnlineSettings::GetSaveDataPath(), OnlineSettings::FILE_SECRET.Get()),
                  (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 2, '1', '2'}));
    });
    InFreshProcess([] {
        DeviceStandIn::Install();
        EXPECT_FALSE(OnlineSettings::isInstanced());
        EXPECT_EQ(OnlineSettings::instance().GetValue("a", 0), 12);
        // The instance has already loaded the file by now, so the damage is first met by the next
        // process.
        Files::WriteText(OnlineSettings::GetSaveDataPath(), "damaged");
    });
    InFreshProcess([] {
        DeviceStandIn::Install();
        EXPECT_TRUE(OnlineSettings::instance().rawSettings().empty());
    });
}

TEST(OnlineSettings, UsesADownloadThatItCannotStore) {
    SettingsServer server;
    // A folder in the place of the file makes the write fail. The failure is logged, and the
    // downloaded values are used for this run all the same.
    Files::CreateFolder(OnlineSettings::GetSaveDataPath());
    const CapturedConsole console;
    server.Publish("[a] 1");
    EXPECT_EQ(console.CountOf("Failed to save OnlineSettings to file: "), 1);
    EXPECT_EQ(OnlineSettings::instance().GetValue("a", 0), 1);
}

TEST(SupportLinks, FollowTheSettingsOnlyToSafeAddresses) {
    // A usable address needs a scheme, http or https in either case, and must be well formed. A
    // bare host name, a file address, an empty value or a stray ] sends the privacy and support
    // links back to their built-in addresses.
    const struct {
        std::string value;
        bool isSafe;
    } cases[] = {
        {"https://help.example/a?b=c", true}, {"HTTP://help.example", true}, {"", false},
        {"help.example/support", false},      {"file:///etc/passwd", false}, {"https://help.example/a]b", false},
    };
    SettingsServer server;
    for (const auto& [value, isSafe] : cases) {
        server.Publish("[privacy_policy_url]" + value + "[contact_support_url]" + value +
                       "[contact_support_short_url]" + value);
        EXPECT_EQ(Globals::GetPrivacyPolicyUrl(), isSafe ? value : "https://zemlin.example/privacy");
        EXPECT_EQ(Globals::GetContactSupportUrl(), isSafe ? value : "https://zemlin.example/support");
        EXPECT_EQ(Globals::GetContactSupportShortUrl(), value.empty() ? "zemlin.example/support" : value);
    }
}

}  // namespace zemlin
