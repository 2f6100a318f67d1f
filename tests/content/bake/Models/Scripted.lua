return object "Scripted" { Wobbler { speed = 3 }, MeshRenderer { mesh = "Forms/Chamfered", materials = { material.lit() } } }
