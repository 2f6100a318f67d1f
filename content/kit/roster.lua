-- Every character, one row each: its colours, what it wears, its pose in the character list, and its outfits in the
-- order of Info/Outfits. kit/wardrobe.lua says what a row may hold; Characters/Roster.lua makes the bundles, their
-- textures and the factories' mappings from the rows, and the shared rig (Characters/Slick.lua) wears the first row's
-- look. A character keeps its silhouette in every outfit; outfits change colours and the odd piece.

local rows = {
  -- Those on offer all year.
  {
    id = "slick", title = "Zadi", pose = "wave", -- A street painter: hoodie, cap back to front, a backpack of cans.
    look = { skin = "skin_brown", top = "coral", sleeves = "coral", legs = "peacock", shoes = "sun", hair = "bark", hat = "boston", trim = "sun", accent = "teal" },
    wear = { "hair_short", "cap_back", "scarf", "backpack_cans" },
    outfits = {
      { top = "stroking", sleeves = "stroking", legs = "blueBlack", hat = "ruby", trim = "stroking", accent = "iron" },
      { prop = "Spraycan", top = "sun", sleeves = "sun", legs = "push", shoes = "coral", hat = "lime", accent = "bubblegum", wear = { "hair_pigtails", "cap", "scarf", "backpack_cans" } },
    },
  },
  {
    id = "tricky", title = "Tricky", pose = "hips", -- A skater with a bob and a beanie, her board slung on her back.
    look = { skin = "skin_fair", top = "ruby", sleeves = "white", legs = "midnight", shoes = "white", hair = "fox", hat = "crimson", trim = "white", accent = "sun" },
    wear = { "hair_bob", "beanie", "glasses", "skateboard", "skirt" },
    outfits = {
      { top = "christi", sleeves = "avocado", legs = "desert", hat = "verdun", accent = "bark", trim = "avocado" },
      { top = "stroking", sleeves = "stroking", legs = "stroking", hat = "white", accent = "bubblegum", trim = "stroking", wear = { "hair_bob", "beanie", "shades", "skateboard", "skirt" } },
    },
  },
  {
    id = "fresh", title = "Fresh", pose = "point", -- A beat maker: big headphones and a boombox slung behind.
    look = { skin = "skin_deep", top = "sun", sleeves = "stroking", legs = "stroking", shoes = "ruby", hair = "stroking", hat = "stroking", trim = "coral", accent = "iron" },
    wear = { "hair_curls", "headphones", "medal", "boombox" },
    outfits = {
      { top = "dutch", sleeves = "white", legs = "ocean", shoes = "white", hat = "ruby", trim = "white", accent = "ruby" },
      { top = "lavender", sleeves = "amethyst", legs = "cream", shoes = "amethyst", hat = "white", trim = "amethyst", accent = "plum", wear = { "hair_curls", "headphones", "bow_tie", "boombox" } },
    },
  },
  {
    id = "spike", title = "Spike", pose = "crossed", -- A punk: a tall mohawk, studded collar and a guitar.
    look = { skin = "skin_warm", top = "stroking", sleeves = "stroking", legs = "iron", shoes = "bordeaux", hair = "lime", accent = "ruby", trim = "chrome" },
    wear = { "hair_mohawk", "shades", "bow_tie", "guitar", "belt" },
    outfits = {
      { top = "blueBlack", sleeves = "blueBlack", hair = "bubblegum", accent = "plum", legs = "stroking" },
      { top = "sun", sleeves = "sun", hair = "ruby", accent = "push", legs = "ocean", shoes = "white", trim = "sun" },
    },
  },
  {
    id = "zivudo", title = "Zivudo", pose = "salute", -- A lanky postman on his rounds: peaked cap and bag.
    look = { skin = "skin_tan", top = "boston", sleeves = "boston", legs = "midnight", shoes = "bark", hair = "stroking", hat = "midnight", trim = "sun", accent = "desert" },
    wear = { "hair_short", "cap", "moustache", "tie", "mailbag" },
    outfits = {},
  },
  {
    id = "lucy", title = "Lucy", pose = "shrug", -- A goth in a witch's hat, a cape and long black hair.
    look = { skin = "skin_fair", top = "plum", sleeves = "stroking", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "stroking", accent = "bordeaux" },
    wear = { "hair_long", "witch", "cape", "tutu" },
    outfits = {
      { top = "crimson", accent = "stroking", hat = "bordeaux", hair = "bordeaux" },
      { top = "cloud", sleeves = "pigeon", legs = "storm", hat = "storm", accent = "amethyst", hair = "lavender", pose = "wave", breath = 0.7, prop = "MagicCards" },
    },
  },
  {
    id = "ninja", title = "Ninja", pose = "crossed", -- A ninja: a hood with a band, and a sword over the shoulder.
    look = { skin = "skin_warm", top = "stroking", sleeves = "stroking", legs = "stroking", shoes = "stroking", hat = "stroking", trim = "ruby", accent = "ruby" },
    wear = { "hair_bald", "hood", "eye_mask", "sword", "sash" },
    outfits = {
      { top = "ocean", sleeves = "ocean", legs = "royale", shoes = "royale", hat = "ocean", trim = "sun", accent = "sun" },
      { top = "white", sleeves = "white", legs = "smoke", shoes = "smoke", hat = "white", trim = "stroking", accent = "crimson", run = "run2" },
    },
  },
  {
    id = "frank", title = "Frank", pose = "cheer", -- A burly fellow in a mascot's horned helmet and a big beard.
    look = { skin = "skin_fair", top = "grass", sleeves = "grass", legs = "timber", shoes = "bark", hair = "fox", hat = "rock", trim = "cream", accent = "sand", belly = 1.25 },
    wear = { "hair_short", "horns", "beard", "shell", "belt" },
    outfits = {
      { top = "ruby", sleeves = "ruby", hat = "sun", hair = "desert", accent = "cream" },
      { top = "stroking", sleeves = "stroking", hat = "chrome", hair = "stroking", accent = "iron", legs = "iron", breath = 1.6, pose = "crossed" },
    },
  },
  {
    id = "king", title = "King", pose = "hips", -- Royalty in sneakers: crown, cape and medal.
    look = { skin = "skin_brown", top = "crimson", sleeves = "sun", legs = "white", shoes = "sun", hair = "stroking", hat = "sun", accent = "crimson", trim = "cream", belly = 1.15 },
    wear = { "hair_short", "crown", "beard", "medal", "cape" },
    outfits = {
      { top = "royale", sleeves = "chrome", accent = "royale", hat = "chrome" },
      { top = "verdun", sleeves = "sun", accent = "christi", hat = "yolk", legs = "cream", shine = true, pose = "salute", prop = "StickHorse" },
    },
  },
  {
    id = "frizzy", title = "Frizzy", pose = "cheer", -- A roller-disco queen: a huge afro and a flower.
    look = { skin = "skin_deep", top = "bubblegum", sleeves = "bubblegum", legs = "sun", shoes = "white", hair = "stroking", hat = "sun", accent = "turquoise" },
    wear = { "hair_afro", "flower", "lei", "wings" },
    outfits = {
      { top = "turquoise", sleeves = "turquoise", legs = "bubblegum", hat = "ruby", accent = "sun", hair = "mahogany", prop = "BubbleEvent" },
      { top = "glow", sleeves = "glow", legs = "glow", hat = "lavender", accent = "lavender", hair = "fox" },
    },
  },
  {
    id = "tag", title = "Tagbot", pose = "point", -- A robot tagger: a boxy head with an aerial and a tank on its back.
    look = { skin = "chrome", top = "smoke", sleeves = "chrome", legs = "rock", shoes = "iron", hat = "chrome", trim = "push", accent = "push", eyes = "push" },
    wear = { "hair_bald", "antenna", "goggles", "badge", "tank" },
    outfits = {
      { skin = "smoke", hat = "ruby", accent = "white", trim = "white", top = "ruby", sleeves = "white", shine = true },
      { skin = "sand", hat = "yolk", accent = "ocean", trim = "ocean", top = "desert", legs = "timber" },
    },
  },
  {
    id = "tasha", title = "Tasha", pose = "lean", -- A dancer: bun, headband, tutu and a bow on the back.
    look = { skin = "skin_tan", top = "turquoise", sleeves = "turquoise", legs = "cloud", shoes = "white", hair = "mahogany", hat = "bubblegum", accent = "bubblegum" },
    wear = { "hair_bun", "headband", "bow_tie", "quiver", "tutu" },
    outfits = {
      { top = "sun", sleeves = "sun", hat = "push", accent = "push", legs = "glow" },
      { top = "plum", sleeves = "plum", hat = "white", accent = "lavender", legs = "lavender", hair = "stroking", prop = "FanFoldOut" },
    },
  },
  {
    id = "zoe", title = "Zoe", pose = "wave", -- A trail runner: a braided sports girl with a water tank.
    look = { skin = "skin_brown", top = "lime", sleeves = "lime", legs = "stroking", shoes = "coral", hair = "bark", hat = "coral", accent = "push", trim = "white" },
    wear = { "hair_braids", "goggles", "medal", "hydration", "belt" },
    outfits = {
      { top = "coral", sleeves = "coral", hat = "push", accent = "lime", prop = "SoccerBall" },
      { top = "chrome", sleeves = "chrome", legs = "ocean", hat = "sun", accent = "ocean", trim = "sun" },
    },
  },
  {
    id = "brody", title = "Brody", pose = "shrug", -- A straw hat, a shell necklace and fins.
    look = { skin = "skin_warm", top = "sky", sleeves = "sky", legs = "dutch", shoes = "sand", hair = "yolk", hat = "sand", accent = "coral", belly = 1.1 },
    wear = { "hair_long", "straw_boater", "lei", "fins" },
    outfits = {
      { top = "grape", sleeves = "grape", legs = "boston", accent = "sun" },
      { top = "white", sleeves = "white", legs = "white", hat = "stroking", accent = "crimson", hair = "stroking" },
    },
  },
  {
    id = "princek", title = "Prince K", pose = "salute", -- A prince in a turban with a long sash and a sword.
    look = { skin = "skin_brown", top = "white", sleeves = "white", legs = "white", shoes = "sun", hair = "stroking", hat = "crimson", accent = "sun", trim = "sun" },
    wear = { "hair_short", "turban", "moustache", "sword", "sash" },
    outfits = {
      { hat = "royale", accent = "chrome", top = "cloud" },
      { hat = "sun", accent = "christi", top = "grape", sleeves = "grape", legs = "cream" },
    },
  },

  -- Those of the city tours and the seasons.
  { id = "zombiezadi", pose = "shrug", look = { skin = "grape", top = "iron", legs = "storm", shoes = "bark", hair = "verdun", hat = "avocado", accent = "rock", eyes = "crimson" }, wear = { "hair_short", "cap_back", "backpack" }, outfits = {} },
  { id = "elftricky", pose = "cheer", look = { skin = "skin_fair", top = "christi", legs = "crimson", shoes = "crimson", hair = "fox", hat = "crimson", trim = "white", accent = "sun" }, wear = { "hair_bob", "pointed", "bow_tie", "satchel", "skirt" }, outfits = { { top = "crimson", legs = "christi", hat = "christi" } } },
  { id = "tony", pose = "crossed", look = { skin = "skin_warm", top = "stroking", legs = "blueBlack", shoes = "white", hair = "stroking", hat = "stroking", accent = "ruby" }, wear = { "hair_short", "bowler", "moustache", "tie" }, outfits = { { top = "bordeaux", accent = "sun" }, { top = "cream", legs = "timber", hat = "timber", accent = "ocean" } } },
  { id = "carmen", pose = "cheer", look = { skin = "skin_tan", top = "sun", legs = "push", shoes = "sun", hair = "stroking", hat = "ruby", accent = "grass" }, wear = { "hair_long", "flower", "lei", "wings", "skirt" }, outfits = { { top = "ruby", hat = "sun", accent = "push" }, { top = "turquoise", hat = "bubblegum", accent = "sun" } } },
  { id = "roberto", pose = "salute", look = { skin = "skin_tan", top = "crimson", legs = "timber", shoes = "timber", hair = "stroking", hat = "chrome", trim = "crimson", accent = "crimson" }, wear = { "hair_short", "helmet", "cape", "belt" }, outfits = { { hat = "sun", accent = "royale", top = "royale" } } },
  { id = "kim", pose = "wave", look = { skin = "skin_fair", top = "yolk", legs = "ocean", shoes = "white", hair = "sand", hat = "desert", accent = "grass" }, wear = { "hair_ponytail", "cowboy", "striped_tail" }, outfits = { { top = "sky", hat = "bark" }, { top = "coral", hat = "white", accent = "ocean" } } },
  { id = "harumi", pose = "lean", look = { skin = "skin_fair", top = "bubblegum", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "ruby", accent = "crimson" }, wear = { "hair_bun", "flower", "bow_tie", "sash" }, outfits = { { top = "sky", accent = "ocean" }, { top = "stroking", accent = "sun", hat = "sun" } } },
  { id = "nick", pose = "shrug", look = { skin = "skin_tan", top = "bubblegum", legs = "white", shoes = "white", hair = "yolk", accent = "turquoise" }, wear = { "hair_spiky", "shades", "lei" }, outfits = { { top = "turquoise", accent = "bubblegum" }, { top = "white", legs = "sky", accent = "sun" } } },
  { id = "coco", pose = "hips", look = { skin = "skin_fair", top = "white", legs = "stroking", shoes = "ruby", hair = "bark", hat = "ruby", accent = "stroking" }, wear = { "hair_bob", "beret", "scarf", "skirt" }, outfits = { { hat = "stroking", accent = "ruby", top = "ocean" }, { hat = "lavender", accent = "plum", top = "cream" } } },
  { id = "monkeyking", pose = "point", look = { skin = "desert", top = "yolk", legs = "crimson", shoes = "stroking", hair = "timber", hat = "sun", accent = "crimson" }, wear = { "hair_short", "laurel", "tail", "sash" }, outfits = { { top = "crimson", legs = "yolk", accent = "sun" } } },
  { id = "moscowCharacter01", pose = "salute", look = { skin = "skin_fair", top = "ruby", legs = "stroking", shoes = "stroking", hair = "sand", hat = "bark", accent = "cream" }, wear = { "hair_short", "fur_hat", "scarf", "belt" }, outfits = {} },
  { id = "halloweenCharacter01", pose = "shrug", look = { skin = "skin_warm", top = "stroking", legs = "dutch", shoes = "stroking", hat = "orange", accent = "amethyst" }, wear = { "hair_bald", "pumpkin", "cape" }, outfits = {} },
  { id = "londonCharacter01", pose = "salute", look = { skin = "skin_fair", top = "crimson", legs = "stroking", shoes = "stroking", hair = "fox", hat = "stroking", accent = "sun" }, wear = { "hair_short", "top_hat", "medal", "belt" }, outfits = { { top = "royale", hat = "crimson" } } },
  { id = "mumbaiCharacter01", pose = "cheer", look = { skin = "skin_brown", top = "yolk", legs = "ruby", shoes = "sun", hair = "stroking", hat = "bubblegum", accent = "christi" }, wear = { "hair_braids", "flower", "lei", "sash" }, outfits = { { top = "turquoise", accent = "sun" }, { top = "crimson", legs = "sun", accent = "push" } } },
  { id = "seoulCharacter01", pose = "point", look = { skin = "skin_fair", top = "lavender", legs = "cloud", shoes = "white", hair = "stroking", hat = "white", trim = "bubblegum", accent = "bubblegum" }, wear = { "hair_long", "headphones", "tie", "skirt" }, outfits = { { top = "mint", accent = "teal", trim = "teal" }, { top = "stroking", accent = "ruby", legs = "stroking" } } },
  { id = "mexicoCharacter01", pose = "wave", look = { skin = "skin_tan", top = "white", legs = "bark", shoes = "bark", hair = "stroking", hat = "sand", accent = "ruby" }, wear = { "hair_short", "wide_brim", "moustache", "sash" }, outfits = { { top = "grass", accent = "sun" } } },
  { id = "vancouverCharacter01", pose = "crossed", look = { skin = "skin_fair", top = "crimson", legs = "ocean", shoes = "timber", hair = "fox", hat = "crimson", trim = "white", accent = "stroking", belly = 1.2 }, wear = { "hair_short", "beanie", "beard", "backpack" }, outfits = { { top = "christi", hat = "christi" } } },
  { id = "saopauloCharacter01", pose = "cheer", look = { skin = "skin_brown", top = "sun", legs = "push", shoes = "white", hair = "stroking", hat = "grass", accent = "grass" }, wear = { "hair_curls", "headband", "badge", "belt" }, outfits = { { top = "push", legs = "white", accent = "sun" } } },
  { id = "losangelesCharacter01", pose = "lean", look = { skin = "skin_tan", top = "white", legs = "push", shoes = "white", hair = "yolk", hat = "stroking", trim = "bubblegum", accent = "sun" }, wear = { "hair_long", "cap", "shades" }, outfits = { { top = "sun", hat = "push" }, { top = "stroking", hat = "white", trim = "stroking" } } },
  { id = "cairoCharacter01", pose = "salute", look = { skin = "skin_brown", top = "white", legs = "white", shoes = "sun", hair = "stroking", hat = "sun", trim = "ocean", accent = "sun" }, wear = { "hair_short", "pharaoh", "medal", "sash" }, outfits = { { hat = "ocean", trim = "sun" }, { hat = "white", trim = "ruby", accent = "ruby" } } },
  { id = "bangkokCharacter01", pose = "hips", look = { skin = "skin_tan", top = "dutch", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "sun", accent = "sun" }, wear = { "hair_short", "crown", "sash", "wings" }, outfits = { { top = "amethyst", accent = "glow" }, { top = "christi", accent = "yolk" } } },
  { id = "facebookRewardCharacter01", pose = "wave", look = { skin = "skin_warm", top = "boston", legs = "white", shoes = "boston", hair = "bark", hat = "white", accent = "boston" }, wear = { "hair_spiky", "headband", "badge", "backpack" }, outfits = { [0] = { prop = "FacebookBuilding" } } },
  { id = "londonCharacter02", pose = "cheer", look = { skin = "skin_fair", top = "crimson", legs = "white", shoes = "stroking", hair = "yolk", hat = "crimson", trim = "white", accent = "christi" }, wear = { "hair_pigtails", "pointed", "scarf", "skirt" }, outfits = { { top = "christi", hat = "christi", accent = "crimson" }, { top = "sky", hat = "sky", accent = "white" } } },
  { id = "lasVegasCharacter01", pose = "point", look = { skin = "skin_warm", top = "white", legs = "white", shoes = "white", hair = "stroking", accent = "sun" }, wear = { "hair_bob", "shades", "medal", "cape", "belt" }, outfits = { { top = "sun", legs = "sun", accent = "ruby" }, { top = "stroking", legs = "stroking", accent = "chrome" } } },
  { id = "hawaiiCharacter01", pose = "wave", look = { skin = "skin_brown", top = "coral", legs = "turquoise", shoes = "sand", hair = "stroking", hat = "bubblegum", accent = "bubblegum" }, wear = { "hair_long", "flower", "lei", "grass_skirt" }, outfits = { { hat = "sun", accent = "sun", top = "white" }, { hat = "push", accent = "push", top = "sky" } } },
  { id = "arabiaCharacter01", pose = "salute", look = { skin = "skin_tan", top = "white", legs = "white", shoes = "desert", hair = "stroking", hat = "white", trim = "stroking", accent = "desert" }, wear = { "hair_short", "pharaoh", "beard", "sash" }, outfits = { { hat = "crimson", accent = "crimson" }, { top = "sand", hat = "sand", accent = "bark" } } },
  { id = "veniceCharacter01", pose = "lean", look = { skin = "skin_fair", top = "white", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "sand", accent = "crimson" }, wear = { "hair_short", "straw_boater", "stripes", "sash" }, outfits = { { accent = "ocean" }, { accent = "stroking", top = "cream", hat = "stroking" } } },
  { id = "greeceCharacter01", pose = "hips", look = { skin = "skin_tan", top = "white", legs = "white", shoes = "desert", hair = "bark", hat = "christi", accent = "push" }, wear = { "hair_curls", "laurel", "sash" }, outfits = { { hat = "sun", accent = "sun" } } },
  { id = "kenyaCharacter01", pose = "cheer", look = { skin = "skin_deep", top = "ruby", legs = "stroking", shoes = "white", hair = "stroking", hat = "christi", accent = "sun" }, wear = { "hair_bald", "headband", "medal" }, outfits = { { top = "grass", hat = "ruby" } } },
  { id = "transylvaniaCharacter01", pose = "crossed", look = { skin = "chrome", top = "stroking", legs = "stroking", shoes = "stroking", hair = "stroking", accent = "crimson", trim = "stroking" }, wear = { "hair_short", "bow_tie", "cape" }, outfits = { { accent = "plum" }, { accent = "white", top = "bordeaux" } } },
  { id = "sanfranciscoCharacter01", pose = "shrug", look = { skin = "skin_fair", top = "amethyst", legs = "boston", shoes = "desert", hair = "yolk", hat = "sun", accent = "lime" }, wear = { "hair_long", "headband", "glasses", "lei" }, outfits = { { top = "lime", accent = "amethyst" }, { top = "fox", accent = "turquoise", hat = "turquoise" } } },
  { id = "pragueCharacter01", pose = "point", look = { skin = "skin_fair", top = "ocean", legs = "stroking", shoes = "bark", hair = "sand", hat = "stroking", accent = "sun" }, wear = { "hair_short", "tricorn", "scarf", "cape" }, outfits = { { top = "bordeaux" } } },
  { id = "madagascarCharacter01", pose = "lean", look = { skin = "smoke", top = "grass", legs = "timber", shoes = "bark", hair = "rock", hat = "christi", accent = "stroking" }, wear = { "hair_short", "goggles", "striped_tail" }, outfits = { { top = "sun" } } },
  { id = "peruCharacter01", pose = "wave", look = { skin = "skin_tan", top = "crimson", legs = "stroking", shoes = "bark", hair = "stroking", hat = "sun", trim = "crimson", accent = "turquoise" }, wear = { "hair_braids", "beanie", "scarf", "backpack" }, outfits = { { top = "turquoise", hat = "crimson" }, { top = "sun", hat = "push", accent = "ruby" } } },
  { id = "singaporeCharacter01", pose = "hips", look = { skin = "skin_warm", top = "crimson", legs = "white", shoes = "white", hair = "stroking", hat = "white", accent = "white" }, wear = { "hair_bob", "flower", "tie", "fins" }, outfits = { { top = "teal", accent = "sun" }, { top = "white", legs = "crimson", accent = "crimson" } } },
  { id = "icelandCharacter01", pose = "cheer", look = { skin = "skin_fair", top = "ocean", legs = "bark", shoes = "bark", hair = "sand", hat = "rock", accent = "cream", belly = 1.15 }, wear = { "hair_braids", "horns", "beard", "shell" }, outfits = { { top = "crimson" }, { top = "cloud", hat = "sun" } } },
  { id = "havanaCharacter01", pose = "lean", look = { skin = "skin_brown", top = "white", legs = "sand", shoes = "white", hair = "stroking", hat = "desert", accent = "stroking" }, wear = { "hair_short", "bowler", "moustache", "bow_tie" }, outfits = { { top = "sky", hat = "white" }, { top = "coral", hat = "stroking", accent = "sun" } } },
  { id = "washingtonCharacter01", pose = "salute", look = { skin = "skin_fair", top = "royale", legs = "cream", shoes = "stroking", hair = "white", hat = "stroking", accent = "white" }, wear = { "hair_ponytail", "tricorn", "bow_tie", "sash" }, outfits = { { top = "crimson" }, { top = "stroking", accent = "sun" } } },
  { id = "holidayCharacter2016", pose = "cheer", look = { skin = "skin_fair", top = "crimson", legs = "crimson", shoes = "stroking", hair = "white", hat = "crimson", trim = "white", accent = "stroking", belly = 1.3 }, wear = { "hair_short", "pointed", "beard", "belt" }, outfits = { { prop = "Snowball", top = "christi", legs = "christi", hat = "christi" } } },
  { id = "amsterdamCharacter01", pose = "wave", look = { skin = "skin_fair", top = "dutch", legs = "ocean", shoes = "sand", hair = "yolk", hat = "white", accent = "bubblegum" }, wear = { "hair_pigtails", "bandana", "satchel", "skirt" }, outfits = { { top = "bubblegum", accent = "dutch" } } },
  { id = "monacoCharacter01", pose = "crossed", look = { skin = "skin_warm", top = "crimson", legs = "crimson", shoes = "stroking", hat = "white", trim = "stroking", accent = "stroking" }, wear = { "hair_bald", "helmet", "badge", "tank" }, outfits = { { top = "push", legs = "push", accent = "sun" }, { top = "sun", legs = "sun", hat = "stroking", trim = "sun" } } },
  { id = "copenhagenCharacter01", pose = "hips", look = { skin = "skin_fair", top = "teal", legs = "sand", shoes = "bark", hair = "fox", hat = "ruby", accent = "turquoise" }, wear = { "hair_long", "beanie", "scarf", "fins" }, outfits = { { top = "sun" } } },
  { id = "marrakeshCharacter01", pose = "point", look = { skin = "skin_tan", top = "safran", legs = "cream", shoes = "yolk", hair = "stroking", hat = "ruby", trim = "stroking", accent = "teal" }, wear = { "hair_short", "fez", "satchel", "sash" }, outfits = { { top = "teal", accent = "safran" }, { top = "cream", hat = "ocean" } } },
  { id = "shanghaiCharacter01", pose = "salute", look = { skin = "skin_fair", top = "crimson", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "sun", accent = "sun" }, wear = { "hair_bun", "laurel", "sword", "sash" }, outfits = { { top = "sun", accent = "crimson" } } },
  { id = "barcelonaCharacter01", pose = "lean", look = { skin = "skin_tan", top = "bordeaux", legs = "royale", shoes = "white", hair = "stroking", accent = "sun" }, wear = { "hair_ponytail", "eye_mask", "cape", "belt" }, outfits = { { top = "royale", legs = "bordeaux" } } },
  { id = "mexicoCharacter02", pose = "shrug", look = { skin = "cream", top = "stroking", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "bubblegum", accent = "sun" }, wear = { "hair_long", "flower", "skull_paint", "skirt" }, outfits = { { accent = "amethyst", hat = "sun" } } },
  { id = "stPetersburgCharacter01", pose = "crossed", look = { skin = "skin_fair", top = "royale", legs = "white", shoes = "stroking", hair = "sand", hat = "white", accent = "sun" }, wear = { "hair_bob", "fur_hat", "medal", "cape" }, outfits = { { top = "crimson", hat = "stroking" } } },
  { id = "chicagoCharacter01", pose = "point", look = { skin = "skin_brown", top = "white", legs = "royale", shoes = "crimson", hair = "stroking", hat = "royale", trim = "crimson", accent = "crimson" }, wear = { "hair_short", "cap", "badge", "backpack" }, outfits = { { top = "crimson", hat = "crimson", trim = "white" } } },
  { id = "buenosAiresCharacter01", pose = "lean", look = { skin = "skin_tan", top = "stroking", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "stroking", accent = "crimson" }, wear = { "hair_short", "bowler", "bow_tie", "skirt" }, outfits = { { top = "crimson", accent = "stroking" } } },
  { id = "veniceBeachCharacter01", pose = "cheer", look = { skin = "skin_brown", top = "turquoise", legs = "bubblegum", shoes = "white", hair = "yolk", hat = "sun", accent = "sun" }, wear = { "hair_afro", "headband", "shades", "tutu" }, outfits = { { top = "sun", legs = "turquoise" } } },
  { id = "firstPurchaseBonusCharacter01", pose = "hips", look = { skin = "skin_warm", top = "sun", legs = "sun", shoes = "sun", hair = "yolk", hat = "sun", accent = "white" }, wear = { "hair_spiky", "halo", "wings", "belt" }, outfits = {} },
  { id = "berlinCharacter01", pose = "point", look = { skin = "skin_fair", top = "stroking", legs = "iron", shoes = "white", hair = "lavender", hat = "lime", accent = "lime" }, wear = { "hair_bob", "headphones", "shades", "boombox" }, outfits = { { hat = "bubblegum", accent = "bubblegum" } } },
  { id = "hongKongCharacter01", pose = "crossed", look = { skin = "skin_fair", top = "sun", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "crimson", accent = "stroking" }, wear = { "hair_short", "headband", "sash" }, outfits = { { top = "white", accent = "crimson" } } },
  { id = "newOrleansCharacter01", pose = "shrug", look = { skin = "skin_deep", top = "amethyst", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "stroking", accent = "sun" }, wear = { "hair_short", "top_hat", "skull_paint", "cape" }, outfits = { { top = "christi", accent = "amethyst" }, { top = "sun", accent = "christi", hat = "amethyst" } } },
  { id = "atlantaCharacter01", pose = "wave", look = { skin = "skin_deep", top = "crimson", legs = "white", shoes = "crimson", hair = "stroking", hat = "stroking", trim = "crimson", accent = "sun" }, wear = { "hair_braids", "cap_back", "medal", "backpack" }, outfits = { { top = "stroking", trim = "sun" } } },
  { id = "graffitiGirl", pose = "point", look = { skin = "skin_tan", top = "lime", legs = "amethyst", shoes = "white", hair = "bubblegum", hat = "stroking", accent = "sun" }, wear = { "hair_ponytail", "bandana", "eye_mask", "backpack_cans", "belt" }, outfits = {} },
  { id = "zurichCharacter01", pose = "wave", look = { skin = "skin_fair", top = "crimson", legs = "bark", shoes = "bark", hair = "sand", hat = "christi", accent = "white" }, wear = { "hair_pigtails", "wide_brim", "scarf", "backpack" }, outfits = { { top = "white", accent = "crimson" } } },
  { id = "easterSpecialCharacter01", pose = "cheer", look = { skin = "skin_fair", top = "lavender", legs = "mint", shoes = "white", hair = "yolk", hat = "white", accent = "bubblegum" }, wear = { "hair_curls", "ears_bunny", "bow_tie", "striped_tail" }, outfits = {} },
  { id = "guangzhouCharacter01", pose = "salute", look = { skin = "skin_fair", top = "teal", legs = "stroking", shoes = "stroking", hair = "stroking", hat = "teal", accent = "sun" }, wear = { "hair_bald", "bandana", "moustache", "quiver", "sash" }, outfits = {} },
  { id = "dubaiCharacter01", pose = "hips", look = { skin = "skin_tan", top = "white", legs = "white", shoes = "sun", hair = "stroking", hat = "white", trim = "sun", accent = "sun" }, wear = { "hair_short", "turban", "shades", "medal", "cape" }, outfits = { { top = "sand", accent = "ocean" } } },
  { id = "macauCharacter01", pose = "lean", look = { skin = "skin_fair", top = "sun", legs = "crimson", shoes = "white", hair = "stroking", hat = "crimson", accent = "crimson" }, wear = { "hair_bun", "goggles", "wings", "tutu" }, outfits = { { top = "crimson", legs = "sun", accent = "sun" } } },
}

return rows
