return ui.box "NotebookScreen" { layer = "2DGUI", size = { 320, 480 }, NotebookScreen {} }
