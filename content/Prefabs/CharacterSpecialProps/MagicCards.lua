-- Four playing cards that a conjurer makes appear in front of the chest, two at a time, while the start of the menu's
-- idles plays.

offer("special prop", "MagicCards")

local function card(name, at, turn, suit)
  return object(name) {
    at = at, turn = turn,
    MeshRenderer {
      mesh = shapes.mesh {
        shapes.box { size = { 1.0, 1.4, 0.05 }, bevel = 0.04, color = palette.white },
        shapes.sphere { radius = 0.22, scale = { 1, 1, 0.2 }, at = { 0, 0, 0.04 }, color = suit },
        shapes.sphere { radius = 0.08, scale = { 1, 1, 0.3 }, at = { -0.34, 0.52, 0.04 }, color = suit },
        sun = 0,
      },
      materials = { material.lit() },
    },
  }
end

return object "MagicCards" {
  MagicCards {
    _card1 = ref("Card1", MeshRenderer), _card2 = ref("Card2", MeshRenderer),
    _card3 = ref("Card3", MeshRenderer), _card4 = ref("Card4", MeshRenderer),
    _requiredAnimationName = "idle_start",
  },
  card("Card1", { -1.6, 7.0, 2.4 }, { 0, 0, 12 }, palette.ruby),
  card("Card2", { -0.6, 8.3, 2.6 }, { 0, 0, 5 }, palette.stroking),
  card("Card3", { 0.6, 8.3, 2.6 }, { 0, 0, -5 }, palette.ruby),
  card("Card4", { 1.6, 7.0, 2.4 }, { 0, 0, -12 }, palette.stroking),
}
