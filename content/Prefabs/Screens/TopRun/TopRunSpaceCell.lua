-- A gap between the ranks of the tournament list.
return ui.box "TopRunSpaceCell" { size = { 280, 10 }, layer = "2DGUI", touch = true }
