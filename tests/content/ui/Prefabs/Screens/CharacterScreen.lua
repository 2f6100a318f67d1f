return ui.box "CharacterScreen" { layer = "2DGUI", size = { 320, 480 }, UIScreen {} }
