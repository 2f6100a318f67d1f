/*
 * Checks the daily word hunt's pickups, the cell that shows a day of the streak, and the placing
 * of prize models. For the pickups, the hunt decides which letter comes next, a shared manager
 * passes it on, and each pickup swaps its mesh to match. The fixture sets the clock, save and
 * language in the same order for each test and supplies one distinct mesh per letter, so a shown
 * letter can be told by comparing meshes.
 */
#include <gtest/gtest.h>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "meta/hunts/DailyLetterPickupManager.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/hunts/letters/DailyLetterPickup.h"
#include "meta/hunts/letters/DayHelper.h"
#include "meta/hunts/prizes/PrizePositionData.h"
#include "save/facades/EventsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

class LetterPickupTest : public testing::Test {
protected:
    LetterPickupTest() {
        WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, DateKind::Utc));
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        // One mesh per letter in alphabetical order, so that a letter minus 'A' is its index: 'G'
        // gives 6 and 'O' gives 14.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            alphabet.push_back(Mesh::Create());
        }
        editorMesh = Mesh::Create();
    }

    /// A pickup whose renderer shows the editor's mesh until it is given a letter.
    Ref<DailyLetterPickup> Pickup() {
        // The template is built on the first call and reused, so all pickups of a test begin with
        // the same editor mesh and the same alphabet.
        if (!_template) {
            SceneObject& object = Scene::CreateTemplate("Letter");
            const Ref<MeshRenderer> renderer = object.Add<MeshRenderer>();
            renderer->SetSharedMesh(editorMesh);
            _template = object.Add<DailyLetterPickup>();
            _template->LetterMesh = renderer;
            _template->Letters = alphabet;
        }
        return Instantiate(_template);
    }

    static Ref<Mesh> Shown(const Ref<DailyLetterPickup>& pickup) { return pickup->LetterMesh->SharedMesh(); }

    TestScene scene;
    std::vector<Ref<Mesh>> alphabet;
    Ref<Mesh> editorMesh;

private:
    Ref<DailyLetterPickup> _template;
};

TEST_F(LetterPickupTest, ShowsTheLetterThatTheHuntLooksForAndKeepsTheLastOneShown) {
    const Ref<DailyLetterPickup> early = Pickup();
    EXPECT_EQ(Shown(early), editorMesh) << "no word yet";
    EXPECT_EQ(DailyLetterPickupManager::Instance()->Owner().Name(), "DailyLetterPickupManager");

    UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
    WordHuntManager::InitWordHunt("GO", 3600);
    // The pickup was there before the hunt began, so starting the hunt has to reach it. One made
    // later, like the next, has to find the current letter for itself.
    EXPECT_EQ(Shown(early), alphabet['G' - 'A']);
    const Ref<DailyLetterPickup> late = Pickup();
    EXPECT_EQ(Shown(late), alphabet['G' - 'A']);

    WordHuntManager::PickedupLetter('G');
    DailyLetterPickupManager::Instance()->UpdateLetter();
    EXPECT_EQ(Shown(early), alphabet['O' - 'A']);

    Destroy(late->Owner());
    // The step lets the destruction take effect, so the next UpdateLetter runs with one pickup
    // gone and must still serve the other.
    scene.Step();
    // O is the last letter of GO, so collecting it completes the word and leaves no letter to look
    // for.
    WordHuntManager::PickedupLetter('O');
    DailyLetterPickupManager::Instance()->UpdateLetter();
    EXPECT_EQ(DailyLetterPickupManager::Instance()->Letter(), WordHuntManager::NO_LETTER);
    EXPECT_EQ(Shown(early), alphabet['O' - 'A']) << "no mesh for no letter";
    EXPECT_FALSE(WordHuntManager::IsActiveDailyLetterEvent());
}

TEST_F(LetterPickupTest, ShowsTheLastDayCellActiveForAStreakOfFourOrMore) {
    SceneObject& object = Scene::Create("Day");
    const Ref<DayHelper> cell = object.Add<DayHelper>();
    SceneObject& label = Scene::Create("DayLabel");
    label.Node().SetParent(object.Node());
    cell->_dayLabel = label.Add<Label>();
    cell->_dayType = DayHelper::DayType::LastDay;
    // The cell labels itself one above the number passed here: 4 gives the text for day 5 while
    // the cell is not today's.
    cell->Init(4);

    // The current word expires on day 167 (16 June); a payout on the day before keeps the streak going.
    UserSave::SetLastKnownServerTime(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
    // Counted from the server time of 10:00, 14 hours reach midnight at the start of 16 June,
    // which is day 167 of 2026. The payout on day 166 is then exactly one day earlier.
    WordHuntManager::InitWordHunt("WORD", 14 * 3600);
    EventsSave::SetWordHuntLastPayoutDayOfYear(166);
    const struct {
        int streak;
        const char* key;
    } cases[] = {{3, "DAILY_CHALLENGE_DAY_5"}, {4, "DAILY_CHALLENGE_TODAY_1"}, {5, "DAILY_CHALLENGE_TODAY_1"}};
    // A streak of 3 leaves the last cell still to come, and 4 makes it today's. A longer one has
    // no further cell to move to, so 5 must keep it on today as well.
    for (const auto& [streak, key] : cases) {
        EventsSave::SetWordHuntWordsInRow(streak);
        cell->RefreshDay();
        EXPECT_EQ(cell->_dayLabel->Text(), Strings::Get(key)) << streak;
    }

    cell->_dayType = DayHelper::DayType::NotSet;
    const CapturedConsole console;
    cell->RefreshDay();
    EXPECT_EQ(console.CountOf("Day was not set properly."), 1);
}

TEST_F(LetterPickupTest, PlacesAPrizeByItsKindAndRemembersThePlacement) {
    const WeeklyHuntPrizeData key{.rewardType = CelebrationRewardType::keys};
    // The order of the three queries matters. The first, for a hidden prize, gets the present's
    // scale; the second stores the key's own placement; the third asks for a hidden prize again
    // but now gets the stored key. The result thus depends on what was asked before, not on the
    // flag alone.
    const auto hiddenFirst = PrizePositionData::GetPrizePositioningData(key, true);
    ASSERT_TRUE(hiddenFirst);
    EXPECT_EQ(hiddenFirst->ScaleOffset, PrizePositionData::PRESENT_SCALE);
    const auto shown = PrizePositionData::GetPrizePositioningData(key, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->RotationOffset, PrizePositionData::KEY_ROTATION_OFFSET);
    const auto hiddenLater = PrizePositionData::GetPrizePositioningData(key, true);
    EXPECT_EQ(hiddenLater->RotationOffset, PrizePositionData::KEY_ROTATION_OFFSET) << "from the cache";

    const CapturedConsole console;
    EXPECT_FALSE(PrizePositionData::GetPrizePositioningData({.rewardType = CelebrationRewardType::trophy}, false));
    // The message names the prize kind worked out from the data, which for a trophy is
    // NotAvailable, and not the reward type itself.
    EXPECT_EQ(console.CountOf("Unable to find prize position data for type: NotAvailable"), 1);

    SceneObject& model = Scene::Create("Prize");
    model.Node().SetLocalScale(Vec3(2, 2, 2));
    PrizePositionData::FitAndApplyOffsets(
        model.Node(), Vec3(0, 0, 0), PrizePositionData::TransformValues{{0, -0.7f, 0}, {0, 0, 0}, {0.9f, 0.9f, 0.9f}},
        nullptr, false);
    // The scale offset multiplies the model's own scale, 2 × 0.9 = 1.8, and the position offset is
    // then taken at that final scale: -0.7 × 1.8 = -1.26.
    EXPECT_FLOAT_EQ(model.Node().LocalScale().y, 1.8f);
    EXPECT_FLOAT_EQ(model.Node().LocalPosition().y, -0.7f * 1.8f);
}

}  // namespace
}  // namespace zemlin
