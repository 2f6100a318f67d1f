-- The first run of all, until the tutorial is done: one lesson for each move, in order. A crash here takes the runner
-- back to the lesson's start.
return track.section("Tutorial", {
  start = { "Track/Chunks/TutorialDodge" },
  mid = { "Track/Chunks/TutorialJump" },
  finish = { "Track/Chunks/TutorialRoll" },
  between = 0,
})
