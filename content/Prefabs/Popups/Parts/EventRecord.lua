-- The music category's sign in the character-name event popup: a record, tilted towards the viewer.
return object "EventRecord" {
  MeshRenderer { materials = { material.solid() }, mesh = shapes.mesh { sun = 0.6,
    shapes.cylinder { radius = 3, height = 0.2, sides = 24, color = palette.midnight },
    shapes.cylinder { radius = 1.1, height = 0.26, sides = 18, color = palette.bubblegum },
    shapes.cylinder { radius = 0.2, height = 0.3, sides = 8, color = palette.white },
  } },
}
