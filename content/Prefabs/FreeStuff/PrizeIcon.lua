-- One picture of a video's prize, which the daily video card makes as it needs and dresses for the prize.
return ui.sprite "PrizeIcon" { sprite = "icon_bigSuperMysteryBox", size = { 60, 60 } }
