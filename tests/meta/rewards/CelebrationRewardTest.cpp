/*
 * Feeds CelebrationReward saved lines of different lengths and compares what ToString writes back,
 * along with the number of conversion errors logged. Missing trailing fields take defaults, while
 * a line that is too short or holds an unknown name resets the whole record.
 */
#include <gtest/gtest.h>

#include "meta/rewards/CelebrationReward.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

TEST(CelebrationReward, ReadsTheLinesOfEveryOlderSave) {
    // The last number does not fit in 32 bits, so its field has to be kept in a wider type.
    const std::string first = "Award,keys,3,zoe,1,miami,goldbar,jetpack,5000000000";
    const std::string whole = first + ",Gold,Hero,2,77,9,Glider,4,word,Award,12,meta,source,romeTheme01;miamiTheme2";
    const std::string reset = "Notset,_notset,0,slick,0,normal,diamond,_notset,0";
    const std::string rest = ",1,0,1,None,0,,None,-1,,,";
    // The third row stops after 2 and 77, and both come back as the defaults 1 and 0, while Gold
    // and Hero are kept.
    const struct {
        std::string line;
        std::string read;
        int errors;
    } cases[] = {
        {whole + ",ignored", whole, 0},
        {first, first + ",None," + rest, 0},
        {first + ",Gold,Hero,2,77", first + ",Gold,Hero" + rest, 0},
        {"Award,keys", reset + ",None," + rest, 0},
        {first + ",gold,Hero", reset + ",None," + rest, 1},
    };
    for (const auto& [line, read, errors] : cases) {
        const CapturedConsole console;
        CelebrationReward reward;
        reward.PopulateFromString(line);
        EXPECT_EQ(reward.ToString(), read);
        EXPECT_EQ(console.CountOf("could not be converted"), errors) << line;
    }
}

}  // namespace
}  // namespace zemlin
