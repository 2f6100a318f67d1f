/*
 * Sets the facts of a device, such as its chip name, screen size and diagonal, and checks how it
 * is rated and classed. The GPU rating can be initialised again for every chip. DeviceInfo is a
 * single shared instance, so each screen gets a fresh process, in which the facts are in place
 * before the first call of Instance().
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "engine/render/ShaderValues.h"
#include "net/device/DeviceInfo.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(AndroidGPUCategorizer, TheLongestKeyInTheNameGivesTheScore) {
    // With a single limit of 1000, a score of 1000 is already High and 850 is Low. "Tegra" alone
    // scores 900 in a test below, so the 300 in the last row comes from the other key.
    const struct {
        const char* chip;
        const char* rating;
    } cases[] = {
        {"Adreno (TM) 530", " Category: High Score: 2200"}, {"Adreno (TM) 505", " Category: Low Score: 850"},
        {"Adreno (TM) 330", " Category: High Score: 1000"}, {"Mali-400 MP", " Category: Low Score: 300"},
        {"Tegra Mali-4", " Category: Low Score: 300"},  // Of two equally long keys, the earlier.
    };
    for (const auto& [chip, rating] : cases) {
        SystemFacts::Current().gpuName = chip;
        AndroidGPUCategorizer::Initialize({1000}, nullptr);
        EXPECT_EQ(AndroidGPUCategorizer::gpuInfo(), std::string(chip) + rating);
    }
}

TEST(AndroidGPUCategorizer, ReportsAnUnknownChipOnlyOnAndroid) {
    // Static, so the handler can reach it without a capture and it outlives the test.
    static std::vector<std::string> reported;
    SystemFacts::Current().gpuName = "Abacus (TM) 9";
    for (const PlatformKind platform : {PlatformKind::iOS, PlatformKind::Android}) {
        SystemFacts::Current().platform = platform;
        AndroidGPUCategorizer::Initialize({1000}, [](const std::string& name) { reported.push_back(name); });
        EXPECT_EQ(AndroidGPUCategorizer::gpuCategory(), GPUCategory::Unknown);
        EXPECT_EQ(AndroidGPUCategorizer::gpuScore(), 0);
    }
    // Both platforms rate the chip as unknown, but there is one report for the two rounds.
    EXPECT_EQ(reported, std::vector<std::string>{"Abacus (TM) 9"});
}

TEST(DeviceInfo, TheScreenDecidesTheFormFactor) {
    using enum DeviceInfo::FormFactor;
    // The dpi is the diagonal in pixels divided by that in inches: 600 by 800 gives 1000, and over
    // 5 inches 200. An unknown diagonal of 0 gives 300 and counts as an iPad.
    const struct {
        int width, height;
        float inches;
        DeviceInfo::FormFactor form;
        bool isHighres;
        float dpi;
    } cases[] = {
        {600, 800, 5, medium, true, 200}, {320, 600, 4, medium, false, 170},  {640, 480, 5, small, false, 160},
        {675, 900, 5, large, true, 225},  {675, 900, 6.25f, iPad, true, 180}, {675, 900, 0, iPad, true, 300},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            const TestScene scene;
            DeviceStandIn::Install();
            Display::SetSize(row.width, row.height);
            SystemFacts::Current().screenDiagonal = row.inches;
            EXPECT_EQ(DeviceInfo::Instance().formFactor, row.form);
            EXPECT_EQ(DeviceInfo::Instance().isHighres, row.isHighres);
            EXPECT_FLOAT_EQ(DeviceInfo::Instance().dpi, row.dpi);
        });
    }
}

TEST(DeviceInfo, ASlowChipLeavesTheLevelHighButAnOldIpadDoesNot) {
    const TestScene scene;
    DeviceStandIn::Install();
    SystemFacts::Current().gpuName = "Tegra";
    DeviceInfo& info = DeviceInfo::Instance();
    EXPECT_EQ(info.gpuScore, 900);
    EXPECT_EQ(info.gpuCategory, GPUCategory::Low);
    // The Low rating of the chip does not pull the performance level down with it.
    EXPECT_TRUE(info.IsDeviceCapablePerformance(DeviceInfo::PerformanceLevel::High));
    EXPECT_EQ(DeviceInfo::GetMobileDeviceType(), DeviceInfo::MobileDeviceType::Phone);
    EXPECT_EQ(ShaderValues::Globals().GetNumber("_BackgroundBlendSrcMode"), 5);
    EXPECT_EQ(ShaderValues::Globals().GetNumber("_BackgroundBlendDstMode"), 10);

    Display::SetSize(768, 1024);
    // Both calls overwrite the same instance. On the same screen the first keeps the level High,
    // and the second takes it below Medium.
    info.SetDeviceInfoForUnknownIphone();
    EXPECT_EQ(info.performanceLevel(), DeviceInfo::PerformanceLevel::High);
    info.SetDeviceInfoForUnknownIpad();
    EXPECT_FALSE(info.IsDeviceCapablePerformance(DeviceInfo::PerformanceLevel::Medium));
}

}  // namespace
}  // namespace zemlin
