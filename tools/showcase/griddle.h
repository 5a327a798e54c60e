#pragma once

namespace showcase {

/// A prefab with a skeleton, an animator, particles and a collider. It is here so that no bundle has to ship it.
inline constexpr const char* GRIDDLE = R"({
  "at": [0, -230], "order": 10, "collider": [240, 240, 0, 80],
  "skeleton": {
    "bones": {"body": {}, "hand": {"parent": "body", "at": [0, 230]}},
    "slots": {"body": {}, "hand": {}},
    "skins": {"plain": {"body": "atlas_diner_food/Griddle_3", "hand": "atlas_diner_food/Pancakes"}},
    "animations": {"Toss": {"hand.y": "0:-40 0.5:70~out 1:-40~in", "hand.rotation": "0:0 1:360~linear"}}
  },
  "animator": {"states": {"Toss": {"play": "Toss", "loop": true, ".scale": "0:1 0.5:1.1 1:1"}}},
  "children": {"Steam": {"at": [110, 120], "order": 11, "particles": {
    "sprites": ["atlas_effects/Steam"], "rate": 5, "looping": true, "playOnEnable": true,
    "direction": [80, 100], "size": 50, "endScale": 2, "lifetime": 1.5, "fadeIn": 0.2}}}
})";

} // namespace showcase
