#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/Label.h"
#include "foundation/GameHooks.h"
#include "foundation/application/SafeArea.h"
#include "net/device/DeviceHooks.h"
#include "net/device/DeviceUtility.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Labels = std::vector<std::string>;

// Gives the same answer whatever the arguments. The answer is copied into the script, which is
// called long after this returns.
void Script(const char* method, Value answer) {
    NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, method,
                            Unowned([answer](const ValueList&) { return answer; }));
}

struct DeviceUtilityTest : testing::Test, Object {
    DeviceUtilityTest() { DeviceStandIn::Install(); }

    DeviceUtility::PopupHandler Collect() {
        return {this, [this](const std::string& label) { pressed.push_back(label); }};
    }

    // Press and lift fall on different frames, so the scene sees a held touch and then its end.
    // The steps after the lift leave time for the answer to reach the handler.
    void TapAt(Vec2 point) {
        InputFeed::Press(point);
        scene.Step(2);
        InputFeed::Lift(point);
        scene.Step(4);
    }

    // The first step lets a box that was just requested appear. The button's place is then turned
    // into screen coordinates by the box's own camera. Both lookups expect the box to be open.
    void Tap(const std::string& button) {
        scene.Step();
        const Vec3 place = Scene::Find("MessageBox/Frame/" + button)->Node().Position();
        TapAt(Vec2(Scene::Find("MessageBox/Camera")->Get<Camera>()->WorldToScreen(place)));
    }

    // Posts what a native dialog sends back, the ticket and the button as "1;-1", and steps once
    // so that the message is delivered.
    void Reply(const std::string& text) {
        NativeBridge::Post("DeviceUtility Receiver", "_callback_alertViewDidDismissWithButtonIndex", text);
        scene.Step();
    }

    TestScene scene;
    Labels pressed;
};

TEST_F(DeviceUtilityTest, ThePhoneAnswersEveryQuestion) {
    SystemFacts::Current().locale = "de-DE";
    EXPECT_EQ(DeviceUtility::GetUserDataPath(), Folders::Data());
    EXPECT_TRUE(Files::FolderExists(DeviceUtility::GetCachePath()));
    EXPECT_TRUE(Files::FolderExists(DeviceUtility::GetAndroidExternalSavePath()));
    EXPECT_EQ(DeviceUtility::GetLocale(), "de-DE");
    EXPECT_EQ(DeviceUtility::GetUnfilteredLocale(), "de-DE");
    EXPECT_EQ(DeviceUtility::GetOSVersion(), "9.0.0");
    EXPECT_EQ(DeviceUtility::GetBuildIdentifier(), "android");
    EXPECT_EQ(DeviceUtility::GetBundleVersion(), "1.0.0");
    EXPECT_NE(DeviceUtility::GetBundleIdentifier(), "");
    EXPECT_EQ(DeviceUtility::GetAndroidApiLevel(), 28);
    EXPECT_EQ(DeviceUtility::GetAndroidVersionCode(), 1);
    EXPECT_FALSE(DeviceUtility::IsTablet());
    EXPECT_EQ(DeviceUtility::GetAndroidTopCutout() + DeviceUtility::GetAndroidBottomCutout(), 0);
    EXPECT_GT(DeviceUtility::GetCurrentMemoryUsage(), 0);
    // Memory and disk figures depend on the machine, so they are checked against each other and
    // not against fixed numbers.
    EXPECT_LT(DeviceUtility::GetDeviceFreeMemory(), DeviceUtility::GetMemoryUsageLimit());
    EXPECT_LE(DeviceUtility::GetFreeDiskSpace(), DeviceUtility::GetTotalDiskSpace());
    EXPECT_EQ(DeviceUtility::GetFreeSDCardSpace(), DeviceUtility::GetTotalSDCardSpace());
    EXPECT_GT(DeviceUtility::GetBatteryLevel(), 0);
    EXPECT_GT(DeviceUtility::GetBatteryTemperature(), 0);
    // There is nothing to read back here; it just has to return without an exception.
    DeviceUtility::SendUserToAppSettings();
    DeviceUtility::SetDeviceClipBoard("AB12");
    EXPECT_EQ(Clipboard::Text(), "AB12");
}

TEST_F(DeviceUtilityTest, TheIdentifierLastsUntilItsFileIsDamaged) {
    const std::string first = DeviceUtility::GetDeviceIdentifier();
    DeviceStandIn::Install();
    EXPECT_EQ(DeviceUtility::GetDeviceIdentifier(), first);
    Files::WriteText(DeviceStandIn::PathOf("device-id"), "rubbish");
    DeviceStandIn::Install();
    // A damaged file is replaced by a new identifier and not passed on; the new one has 32
    // characters.
    EXPECT_NE(DeviceUtility::GetDeviceIdentifier(), first);
    EXPECT_EQ(DeviceUtility::GetDeviceIdentifier().size(), 32u);
}

TEST_F(DeviceUtilityTest, AMissingFolderIsAnError) {
    Script("getUserDataPath", nullptr);
    Script("getCachePath", "");
    // The path is never handed on when the native side gives none, as files would then land in the
    // wrong place.
    EXPECT_THROW(DeviceUtility::GetUserDataPath(), InvalidOperationError);
    EXPECT_THROW(DeviceUtility::GetCachePath(), InvalidOperationError);
}

TEST_F(DeviceUtilityTest, PopupsAreAnsweredInTurnAlsoBeyondTheNinth) {
    Labels expected;
    // Four rounds of three popups make twelve, so the tickets, which begin at 1, grow to two
    // digits.
    for (int round = 0; round < 4; ++round) {
        for (int popup = 0; popup < 3; ++popup) {
            DeviceUtility::ShowNativePopup("Title", "Message", "No", "Yes", "Later", Collect());
        }
        DeviceUtility::Init();  // A new bridge loses no popup.
        // The three boxes open one after another, and each gets a different button. The label that
        // arrives shows that the answer went to the right popup.
        Tap("Option2");
        Tap("Dismiss");
        Tap("Option1");
        expected.insert(expected.end(), {"Later", "No", "Yes"});
        EXPECT_FALSE(Scene::Find("MessageBox"));
    }
    EXPECT_EQ(pressed, expected);
}

TEST_F(DeviceUtilityTest, APopupWithoutAHandlerHasNoTicketAndOnlyItsOwnButtons) {
    const auto calls = scene.Record(NativeBridge::OnCall());
    DeviceUtility::ShowNativePopup("Title", "Message", "OK", nullptr);
    // Ticket 0 stands for a popup that nobody waits for, and the nulls are the two buttons it does
    // not have.
    EXPECT_TRUE(std::get<0>(calls.Raises().back()).arguments ==
                (ValueList{0, "Title", "Message", "OK", nullptr, nullptr}));
    // One label each for the title, the message and the single button.
    EXPECT_EQ(Scene::Find("MessageBox")->GetAll<Label>(Reach::Subtree).size(), 3u);
    Tap("Dismiss");
    EXPECT_FALSE(Scene::Find("MessageBox"));
}

TEST_F(DeviceUtilityTest, BadRepliesLeaveTheTicketAndAGoodOneIsDeliveredOnce) {
    const CapturedConsole console;
    Script("showNativePopup", nullptr);
    DeviceUtility::ShowNativePopup("Title", "Message", "No", "Yes", Collect());
    // Among these are a third field, a word in place of a number, a missing button and a ticket
    // too large for 32 bits. None of them may use up ticket 1.
    for (const char* malformed : {"", "1", "1;-1;", "one;-1", "1;", "99999999999;-1"}) {
        Reply(malformed);
    }
    // These are well formed, but name an unknown button, the ticket of no handler and a ticket
    // that was never given out. They are dropped without a message, so the count below stays at
    // six.
    for (const char* ignored : {"1;-11", "0;-1", "11;-1"}) {
        Reply(ignored);
    }
    EXPECT_EQ(console.CountOf("[DeviceUtilityAndroid] Malformed dialog callback message"), 6);
    EXPECT_EQ(pressed, Labels());
    // Blanks around the numbers are accepted. This reply uses up the ticket, so the same one sent
    // again finds no handler.
    Reply(" 1 ; -1 ");
    Reply("1;-1");
    EXPECT_EQ(pressed, Labels{"Yes"});
}

TEST_F(DeviceUtilityTest, CutoutsAndNotchesReachTheSafeArea) {
    InstallDeviceHooks();
    // Insets are converted to a UI that is 480 units high. In the Android case that halves them:
    // 96 becomes 48, and 48 becomes 24.
    GameHooks::uiRootHeight = [] { return std::optional(480); };
    InFreshProcess([] {
        Script("getTopInset", 96);
        Script("getBottomInset", 48);
        EXPECT_EQ(SafeArea::OFFSET_TOP(), 48);
        EXPECT_EQ(SafeArea::OFFSET_BOTTOM(), 24);
    });
    // No inset is scripted for iOS; the offsets follow from the screen size. A process of its own
    // keeps the platform and display set here away from the other case.
    InFreshProcess([] {
        SystemFacts::Current().platform = PlatformKind::iOS;
        Display::SetSize(1125, 2436);
        EXPECT_EQ(SafeArea::OFFSET_TOP(), 26);
        EXPECT_EQ(SafeArea::OFFSET_BOTTOM(), 20);
    });
}

TEST_F(DeviceUtilityTest, TheSimulationAnswersFromTheSystem) {
    SystemFacts& facts = SystemFacts::Current();
    facts.platform = PlatformKind::Linux;
    EXPECT_FALSE(DeviceUtility::IsSupportedOnPlatform());
    EXPECT_EQ(DeviceUtility::GetBuildIdentifier(), "other");
    EXPECT_EQ(DeviceUtility::GetOSVersion(), "9.0.0.0");
    DeviceUtility::Init();
    // The simulation needs an object in the scene, and Init puts it under the managers.
    EXPECT_EQ(Scene::Find("_Root/Dynamic/Managers")->Node().ChildCount(), 1);

    // A language with a script part is cut to "zh", and a locale that is not supported, such as
    // fil-PH, becomes en-US.
    for (const auto& [name, locale] :
         {std::pair("de-DE", "de-DE"), {"zh-Hans", "zh"}, {"", "en-US"}, {"fil-PH", "en-US"}}) {
        facts.locale = name;
        EXPECT_EQ(DeviceUtility::GetLocale(), locale) << name;
    }
    // The limit lies between 6.4 and 6.6 inches. A diagonal of 0, which means unknown, counts as a
    // tablet.
    for (const auto& [inches, isTablet] : {std::pair(6.4f, false), {6.6f, true}, {0, true}}) {
        facts.screenDiagonal = inches;
        EXPECT_EQ(DeviceUtility::IsTablet(), isTablet) << inches;
    }
}

TEST_F(DeviceUtilityTest, TheSimulatedBoxClosesOnlyAfterItsHandler) {
    SystemFacts::Current().platform = PlatformKind::Linux;
    const CapturedConsole console;
    // The handler asks for another popup while its own box is still open. That request is refused
    // with a log line, so "OK" never reaches the list.
    DeviceUtility::ShowNativePopup("Title", "Message", "No", "Yes", "Later", {this, [this](const std::string& label) {
                                                                                  pressed.push_back(label);
                                                                                  DeviceUtility::ShowNativePopup(
                                                                                      "Too", "Soon", "OK", Collect());
                                                                              }});
    scene.Step(2);
    const Vec2 secondButton(30, Display::Height() - 250);
    TapAt(secondButton);
    // The box has closed after the first tap, so the same spot no longer does anything.
    TapAt(secondButton);
    EXPECT_EQ(pressed, Labels{"Later"});
    EXPECT_EQ(console.CountOf("Already showing popup"), 1);
}

}  // namespace
}  // namespace zemlin
