-- The blob shadow as the run lays it on the track: as high as every other shadow there (kit/shadows.lua), just over
-- the rails' heads, so that the sleepers and rails passing under a runner don't cut through it. The models' own ground
-- is the top of the track's bed, and the menus keep the blob at their floors.
return use "Characters/BlobShadow" {
  edit "shadowPlane_blob" { at = { 0, shadows.HEIGHT - track.GROUND, 0.3 } },
}
