-- The window's icon on the desktop. A pixel for each unit.
return native.texture { svg = logo.icon(128) }
