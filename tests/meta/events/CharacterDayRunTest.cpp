/*
 * Plays one short run per case and checks whether the day's character event raises the multiplier
 * flag. A local web handler serves settings that name tricky, the download is waited out, and only
 * then are the character and the tutorial state saved and the run started. The flag needs both the
 * right character and a finished tutorial. It is read twice, because it changes during the first
 * frame and not inside StartNewGame.
 */
#include <gtest/gtest.h>

#include "../../data/settings/SettingsServer.h"
#include "../../run/states/GameScene.h"
#include "data/catalogues/CharacterId.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/text/Format.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "run/stats/GameStats.h"
#include "save/facades/PlayerSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(CharacterDay, RaisesTheMultiplierOfARunWithTheDaysCharacterAfterTheTutorial) {
    const struct {
        CharacterId character;
        bool tutorialCompleted;
        bool boosted;
    } cases[] = {
        {CharacterId::tricky, true, true},
        {CharacterId::slick, true, false},
        {CharacterId::tricky, false, false},
    };
    for (const auto& [character, tutorialCompleted, boosted] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << EnumName(character) << (tutorialCompleted ? "" : " in the tutorial"));
            GameScene run;
            AgeRestriction::RegisterUserBirthday(DateTime(1990, 6, 1));
            AgeRestriction::RegisterConsent(true);
            // The served event ends 3600 seconds after this moment, so it is still running when
            // the game starts.
            const std::int64_t now = TimeUtility::ToUnixTime(CDateTime::UtcNow());
            const WebReply reply{
                .code = WebReply::OK,
                .body = ToBytes(SettingsServer::Signed(Format(
                    "[event_id] 3 [event_end] {0} [event_type] CharacterDay [event_value] tricky", now + 3600)))};
            Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host,
                       Unowned([reply](const WebRequest&) { return reply; }));
            Info::OnlineSettings::instance().DownloadNow();
            // The run must not start while the download is pending, or it would begin without the
            // event.
            ASSERT_TRUE(run.scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));

            PlayerSave::SetCurrentCharacterId(character);
            OnboardingSave::SetIsTutorialCompleted(tutorialCompleted);
            run.game->StartNewGame();
            EXPECT_FALSE(GameStats::Instance().CharacterDayEventActivated()) << "before the end of the frame";
            // One step completes the frame in which the flag may be raised.
            run.scene.Step();
            EXPECT_EQ(GameStats::Instance().CharacterDayEventActivated(), boosted);
        });
    }
}

}  // namespace
}  // namespace zemlin
