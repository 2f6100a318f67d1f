-- A gap at the head of the awards list, under the top bar's shadow.
return ui.box "AwardSpacerCell" { size = { 300, 10 }, layer = "2DGUI", touch = true }
