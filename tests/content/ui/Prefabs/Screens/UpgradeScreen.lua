return ui.box "UpgradeScreen" { layer = "2DGUI", size = { 320, 480 }, UIScreen {} }
