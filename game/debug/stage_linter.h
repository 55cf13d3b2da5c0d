// StageLinter: the game's own rules over a loaded scene, beyond what the loader checks. The linter
// reads the trees as the loader built them (nothing has woken), so it sees the authored data only.
//
// Rules:
//  - views: a room has four walls whose first children are the base views "1" to "4"; every view of
//    a wall starts with its wall's number, every view of a sub-room with the name of its entry view,
//    and view names are unique; a sub-room's source is a view;
//  - every warpID / WarpID, and every control that opens or warps to a view, names a view;
//  - flag IDs (fields ending in FlagID, lists ending in FlagIDs) lie within 0..59, listed ones 1..59;
//  - the catalogue holds each item once, starts with None, and every item a component names is in it;
//  - every sound player a component looks up by name under "SE" (or by tag) exists, and "_SE" exists
//    where components add players of their own;
//  - every animation addresses only list entries its object has; an AnswerOpen's door can fade;
//  - every tap target (touch target, pickup, button, trigger) is at least 120 x 120 canvas units;
//  - every text fits its rectangle at its font size, a localised label in each of its languages;
//  - a cycling puzzle's answer has one character per element, each a state a Rotate dial can show;
//    every Switch element has as many pictures as the first, every Sort position one per piece;
//  - every static label has its five languages and comes after the GameManager; the "hint" resource
//    of a scene with a JsonReader is a readable table with every sentence in five languages.
// Each message reads "FILE: OBJECT/PATH #Type field "name": what is wrong", like the loader's.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class StageLinter {
 public:
  static std::vector<std::string> Check(const std::string& file, const std::vector<engine::GameObject*>& roots);
};
