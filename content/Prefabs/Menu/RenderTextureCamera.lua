-- A camera that draws menu models into a texture. Its settings come from the code that lends it out; the anchor is
-- where the models stand, shrunk so that one placed for a menu screen (15 to 21 times its size) fills the picture
-- inside the camera's short reach.

return object "RenderTextureCamera" {
  layer = "RENDERTEXTURE",
  Camera { clears = "Sky", backgroundColor = "#00000000", fieldOfView = 35, nearPlane = 0.3, farPlane = 15, depth = 20 },
  object "Anchor" { at = { 0, -2.6, 12 }, scale = 0.022 },
}
