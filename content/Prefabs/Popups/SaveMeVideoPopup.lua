-- Shown when the player chose the revival video before one had loaded: one video button, which plays the video as
-- soon as it comes, and the cross back to the offer.
local button = use "Prefabs/Popups/Parts/RewardForVideoButton" { at = { 0, -14 } }

return popups.popup "SaveMeVideoPopup" { close = false, height = 170, layer = "2DGUI",
  SaveMeVideoPopup { _title = ref("Title", Label), _videoButton = button:get(RewardForVideoButton) },
  ui.label "Title" { style = "heading", text = "Keep going?", size = { 200, 26 }, pin = "Top", at = { 0, -16 },
    maxLines = 1 },
  button,
  popups.cross("CloseButton", call(ref("SaveMeVideoPopup", SaveMeVideoPopup), "OnCloseClicked")),
}
