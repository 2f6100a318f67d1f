-- The halo of a gold pickup. The theme sets its colour and how far it reaches.
return material.glow { queue = 3100, values = { _Falloff = 200 } }
