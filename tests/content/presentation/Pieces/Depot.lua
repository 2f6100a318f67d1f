-- A piece of track whose sheds draw as one mesh while it is in play.
local shed = shapes.mesh { shapes.box { size = { 16, 20, 40 }, bevel = 2, at = { 0, 10, 0 }, color = palette.brick } }
local roof = shapes.mesh { shapes.box { size = { 18, 2, 42 }, bevel = 0.5, at = { 0, 21, 0 }, color = palette.iron } }

return object {
  TrackObject {},
  OnActivationMeshCombineLauncher {},
  object "LeftShed" {
    at = { -40, 0, 20 },
    MeshRenderer { mesh = shed, materials = { "Materials/Solid" } },
    CombineableMesh {},
    object "Roof" { MeshRenderer { mesh = roof, materials = { "Materials/Solid" } }, CombineableMesh {} },
  },
  object "RightShed" {
    at = { 40, 0, 120 },
    MeshRenderer { mesh = shed, materials = { "Materials/Solid" } },
    CombineableMesh {},
  },
}
