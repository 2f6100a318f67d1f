-- The one material of the patches that things cast on the ground (kit/shadows.lua). Its queue comes after the opaque
-- world and before anything else see-through, and lies among the queues drawn as solid, where draws are grouped by
-- mesh rather than by distance: patches of one size then take one draw however many lie in view, and since they are
-- all of one colour, the order in which they cover each other changes nothing.
return material.shadow { queue = 2450 }
