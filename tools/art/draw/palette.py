"""The game's colours and line weights; assets/STYLE.md lists the same values with their roles."""

OUTLINE = "#3a2f2a"      # every outline, and dark text
INK_SOFT = "#6b5a50"     # secondary lines inside shapes (creases, seams)
WHITE = "#fffdf8"        # highlights, light text on dark or coloured faces
CREAM = "#fff6e8"        # panels, light button faces
CREAM_DARK = "#ead9c0"   # panel inner borders, cream shading

# Skin tones: the player is light, the cop medium; each has a shade for the under side.
SKIN_LIGHT = "#f5c9a0"
SKIN_LIGHT_SHADE = "#e2a97c"
SKIN_MEDIUM = "#c98e64"
SKIN_MEDIUM_SHADE = "#a8714d"
BLUSH = "#f08a7a"
HAIR_BROWN = "#5a3a22"
HAIR_BLACK = "#2b2422"

# The player: an orange jumpsuit.
JUMPSUIT = "#f28c28"
JUMPSUIT_SHADE = "#cf6d12"
JUMPSUIT_LIGHT = "#ffac55"
SHOE = "#4a3b35"

# The cop: a blue uniform, navy cap and trousers, gold badge.
UNIFORM = "#2f5d9e"
UNIFORM_SHADE = "#234a80"
UNIFORM_LIGHT = "#4b7cc2"
NAVY = "#1d3557"
GOLD = "#ffc93c"
GOLD_SHADE = "#d99a16"
BLACK_SHOE = "#231d1b"

# The girl: deep skin, black hair in two puffs, a pink dress.
SKIN_DEEP = "#9c6340"
SKIN_DEEP_SHADE = "#7e4b2e"
DRESS = "#e85d8a"
DRESS_SHADE = "#c2436e"
DRESS_LIGHT = "#f592b3"
RIBBON = "#ffd166"

# The doctor: a white coat over a blue shirt and a red tie, grey trousers, a stethoscope.
SKIN_OLIVE = "#e8b68c"
SKIN_OLIVE_SHADE = "#cc946a"
HAIR_GREY = "#c9c4bd"
COAT = "#f7f4ee"
COAT_SHADE = "#d6d0c5"
SHIRT_BLUE = "#b9dcf2"
TIE_RED = "#d64541"
SLACKS = "#5d6470"
SLACKS_SHADE = "#474d57"
SHOE_BROWN = "#3b2b24"

# Backgrounds: cool greys for the jail, warm sand for the menus.
STONE = "#8d99ae"
STONE_LIGHT = "#a3afc2"
STONE_DARK = "#6b7489"
CELL_WALL = "#5f6a80"
CELL_SHADOW = "#4a536a"
FLOOR = "#5c677d"
FLOOR_DARK = "#4a5468"
IRON = "#2f3440"
IRON_LIGHT = "#5a6275"
WOOD = "#a86b3c"
WOOD_DARK = "#7d4a24"
NIGHT = "#23305a"
MOON = "#fff1b8"
SAND = "#f6d8a8"
SAND_DARK = "#e0a96d"
SUNBURST = "#f9e3bb"

# Scenery (tools/art/scenery): skies, walls, floors, streets, jungle and water. Kept a little
# softer than the characters, so that the figures stand out in front of them.
SKY_DAY_TOP = "#5fb8ea"
SKY_DAY_BOTTOM = "#c9edfb"
SKY_DUSK_TOP = "#4d4585"
SKY_DUSK_MIDDLE = "#d9708a"
SKY_DUSK_BOTTOM = "#ffc07a"
SKY_NIGHT_TOP = "#121a3a"
SKY_NIGHT_BOTTOM = "#33467a"
SPACE_TOP = "#0b0a1c"
SPACE_BOTTOM = "#281b4d"
SUN = "#ffd54a"
SUN_LIGHT = "#fff1a8"
CLOUD = "#ffffff"
CLOUD_SHADE = "#d5e6f2"
BRICK = "#c0613f"
BRICK_LIGHT = "#d27a56"
MORTAR = "#9c8a7c"
TILE = "#dfe9ec"
TILE_LIGHT = "#f4f9fa"
TILE_GROUT = "#a5b9c1"
WALLPAPER = "#ead9b5"
WALLPAPER_PATTERN = "#dcc493"
ASPHALT = "#4a4e57"
ASPHALT_LIGHT = "#585d67"
ROAD_PAINT = "#f4f1e6"
KERB = "#b9b4a9"
KERB_DARK = "#8f8a80"
PAVEMENT = "#d3cdc1"
PAVEMENT_DARK = "#b2aa9b"
HOUSE_COLOURS = ("#e8a87c", "#9cc7c4", "#f1d08c", "#c6a3d8", "#e98a78", "#a9c98b")
ROOF = "#8b4a3c"
ROOF_DARK = "#6e3a2f"
GLASS = "#bfe3f2"
GLASS_NIGHT = "#ffe29a"
GRASS = "#6dbb4e"
GRASS_DARK = "#4e9a38"
GRASS_LIGHT = "#9bd46e"
LEAF = "#3f9b4b"
LEAF_DARK = "#2b7a3a"
LEAF_LIGHT = "#6cc56e"
JUNGLE_FAR = "#2f6f4a"
JUNGLE_DEEP = "#1d4a36"
BARK = "#7a5232"
BARK_DARK = "#573a22"
EARTH = "#8a5e3b"
EARTH_DARK = "#6b4528"
WATER = "#3d9ad1"
WATER_DARK = "#2a76a8"
WATER_LIGHT = "#8fd0f0"
FOAM = "#eaf7fd"

# Interface.
PRIMARY = "#ffb13b"       # the one main button on a screen
PRIMARY_LIP = "#c77d1e"
PRIMARY_LIGHT = "#ffd27f"
SECONDARY = "#8ecae6"     # other buttons
SECONDARY_LIP = "#2f6f9f"
SECONDARY_LIGHT = "#c4e6f5"
ACCENT = "#4aa3df"        # answer badges, tiles' rims
SUCCESS = "#43a047"
SUCCESS_LIGHT = "#7cc47f"
FAILURE = "#e53935"
FAILURE_LIGHT = "#f07a77"
NEUTRAL_BAR = "#c9c2b8"
NEUTRAL_BAR_LIGHT = "#ddd7ce"
SHADOW = "#14100e"        # drop shadows and overlays, always with opacity
LASER = "#ff3df0"
LASER_CORE = "#fff0fd"
STEEL = "#c7ced9"
STEEL_DARK = "#8a93a3"

# Line weights, in canvas units at scale 1.
LINE_HEAVY = 10   # large props, backgrounds' foreground pieces, panels
LINE = 8          # characters' outlines, buttons
LINE_DETAIL = 5   # features inside a shape: faces, seams, pockets
LINE_FINE = 3     # small marks: teeth, stitches
