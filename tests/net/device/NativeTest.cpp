#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Display.h"
#include "foundation/UsingEngine.h"
#include "net/device/IOSViewController.h"
#include "net/device/Native.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin {
namespace {

TEST(NativePlatform, FallsBackOnTheApiLevelForAShortVersion) {
    DeviceStandIn::Install();
    EXPECT_EQ(Native::Platform::GetPlatformVersion(), "Android OS 9.0.0/ API 28");

    // A version in three parts is used as it is. Anything else is replaced by a text for the API
    // level: 22 gives 5.1.1 and 28 gives 8.0+, while 30 and 0 give N/A.
    const struct {
        Value version;
        int level;
        const char* expected;
    } cases[] = {
        {"10.0.1", 29, "Android OS 10.0.1/ API 29"}, {"9 (beta)", 28, "Android OS 8.0+/ API 28"},
        {"9 (beta)", 30, "Android OS N/A/ API 30"},  {nullptr, 22, "Android OS 5.1.1/ API 22"},
        {"10", 0, "Android OS N/A/ API 0"},
    };
    for (const auto& row : cases) {
        NativeBridge::SetScript(Native::Platform::NATIVE_CLASS, "GetPlatformVersion",
                                Unowned([row](const ValueList&) { return row.version; }));
        NativeBridge::SetScript(Native::Platform::NATIVE_CLASS, "GetAPILevel",
                                Unowned([row](const ValueList&) { return row.level; }));
        EXPECT_EQ(Native::Platform::GetPlatformVersion(), row.expected);
    }
}

TEST(NativeLocale, GivesTheLanguageInThreeLetters) {
    DeviceStandIn::Install();
    // A language that is not known gives "und", the ISO 639 code for undetermined.
    for (const auto& [locale, code] : {std::pair("de-DE", "deu"), {"fil-PH", "fil"}, {"qq-QQ", "und"}}) {
        SystemFacts::Current().locale = locale;
        EXPECT_EQ(Native::Locale::GetISOThreeLetterLanguageCode(), code);
    }
}

TEST(IOSViewController, KnowsANotchedScreenOnlyUpright) {
    // 2688 pixels at three per point are 896 points. Turned on its side, the same screen is not
    // recognised and gives 0.
    Display::SetSize(1242, 2688);
    EXPECT_EQ(IOSViewController::GetDeviceHeightInPoints(), 896);
    Display::SetSize(2688, 1242);
    EXPECT_EQ(IOSViewController::GetDeviceHeightInPoints(), 0);
    EXPECT_EQ(IOSViewController::GetTopInsetInPoints(), 0);
}

}  // namespace
}  // namespace zemlin
