-- The weekly token hunt: three weeks from a Monday at midnight UTC, each with its own target and prize. The dates are
-- those of the first cycle; the game repeats the cycle from them, so a hunt runs whatever the day.

local WEEK = 7 * 24 * 60 * 60
local FIRST_START = 1767571200 -- 2026-01-05T00:00:00Z

local function week(index, fields)
  fields.serializedPeriodStartDate = FIRST_START + (index - 1) * WEEK
  -- A period includes both of its ends, and the earlier of two wins: the next begins just after this one's end.
  fields.serializedPeriodEndDate = FIRST_START + index * WEEK
  fields.periodTitleSuffix = tostring(index)
  return fields
end

return WeeklyHuntEditorData {
  periodData = {
    week(1, {
      itemsToCollect = 40,
      mainPrize = { amount = 10, celebrationRewardOrigin = "WeeklyChallengeNormal", rewardType = "keys", prizeTemplate = "Key" },
    }),
    week(2, {
      itemsToCollect = 60,
      mainPrize = {
        amount = 3,
        celebrationRewardOrigin = "WeeklyChallengeSuperMysteryBox",
        rewardType = "coins",
        prizeTemplate = "SuperMysteryBox",
      },
    }),
    -- A player who owns the board when the hunt begins plays for token boxes instead.
    week(3, {
      itemsToCollect = 80,
      hiddenUntilUnlocked = true,
      mainPrize = {
        amount = 1,
        celebrationRewardOrigin = "WeeklyChallengeHiddenPrize",
        rewardType = "specialBoard",
        boardId = "cherry",
        prizeTemplate = "CherryBoard",
      },
      hasAlternatePrize = true,
      alternatePrize = {
        amount = 2,
        celebrationRewardOrigin = "WeeklyChallengeTokenMysteryBox",
        rewardType = "token",
        prizeTemplate = "TokenMysteryBox",
      },
    }),
  },
}
