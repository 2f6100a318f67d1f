return ui.box "FrontScreen" { layer = "2DGUI", size = { 320, 480 }, UIScreen {} }
