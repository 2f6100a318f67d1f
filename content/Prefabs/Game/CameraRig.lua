-- The game camera on its rig. The follow camera moves the camera itself; the rig's clips move the camera's parent, so
-- that the intro's swoop adds to wherever the menu put the camera.

-- The engine finds the main camera by this tag.
tags { "MainCamera" }

-- How the camera follows a run: 33 up and 33 behind, aiming 20 above the runner. Its z follows at once: a smoothed z
-- would trail the runner farther the faster she goes. Its height follows the look target at once, which is smoothed
-- already: smoothing it twice lagged so far behind a super sneakers jump that her head rose to the top tenth of the
-- screen, into the coins and the score, where it rises to a fifth with the target's smoothing alone.
local RUNNING_CAMERA = {
  _cameraDataMode = "CameraUpdateEnabled_UseMyCameraData",
  _dontMoveInY = false,
  _fieldOfView = { Target = 68, SmoothTime = 0.2, Value = 68 },
  _cameraTargetOffset = { 0, 20, 0 },
  _cameraTargetOffsetSmoothTime = { 0.05, 0.1, 0 },
  _cameraPositionOffset = { 0, 33, -33 },
  _cameraPositionOffsetSmoothTime = { 0.08, 0, 0 },
  _transformTweenDuration = 0.5,
}

-- Every world layer; the interface has cameras of its own.
local WORLD = {}
for name in pairs(WORLD_LAYERS) do
  table.insert(WORLD, name)
end
table.sort(WORLD)

-- How deep into the view the track and its surroundings are drawn. The fog has turned them into the sky's colour by
-- the theme's background distance, 1000; the last stretch before that is so nearly the sky that cutting it doesn't
-- show. The sky, the skylines and the distant scenery lie on the background layer, which is drawn to the far plane.
local CULL_DEPTH = 900
local CULLED = {}
for name, number in pairs(WORLD_LAYERS) do
  if name ~= "Background" then
    CULLED[number + 1] = CULL_DEPTH
  end
end
for index = 1, 32 do
  CULLED[index] = CULLED[index] or 0
end

return object "CameraRig" {
  ClipPlayer { clips = { "Prefabs/Game/Camera/menuIdle", "Prefabs/Game/Camera/startPan" } },
  object "Main Camera" {
    tag = "MainCamera",
    at = { 0, 33, -33 },
    turn = { 21.5, 0, 0 },
    Camera {
      depth = 0, clears = "Color", backgroundColor = "#B5E4FF", fieldOfView = 68, nearPlane = 1, farPlane = 2000,
      layerMask = layer_mask(table.unpack(WORLD)),
    },
    CharacterCamera { _defaultCameraData = RUNNING_CAMERA },
    -- The ears of the sounds that come from a place, such as the oncoming trains.
    SoundListener {},
    MainCamera { _skyPlaneTransform = ref "SkyPlane", _reviveEffectTransform = ref "ReviveLight" },
    use "Prefabs/Effects/ReviveLight",
    -- Streaks round the edge of the view on a speed board and in a head start.
    use "Prefabs/Effects/SpeedStripes",
    -- How far each layer is drawn; the theme sets the see-through effects' reach.
    CameraCulling { _distances = CULLED },
    track.tutorial_arrow(),
    -- Fills the view behind everything with the theme's sky, which the fog melts the distance into.
    object "SkyPlane" {
      layer = "Background",
      at = { 0, 0, 1900 },
      MeshRenderer {
        mesh = shapes.mesh { sun = 0, shapes.quad { size = { 4000, 4000 } } },
        materials = { material.sky() },
      },
    },
  },
}
