// The scenes of the game by number, as the content names them (content/scenes/N_name.json).
#pragma once

namespace SceneNumber {

inline constexpr int TITLE = 0;
inline constexpr int STAGE = 1;
inline constexpr int CLEAR = 2;

}  // namespace SceneNumber
