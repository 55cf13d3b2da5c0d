// LiveCopy: what every live copy of a view needs, whoever shows it (a hint tile, the clue camera's
// photo). A copy is a real clone, so its loops play; but its sounds are the live view's to make,
// and its flag-driven pictures must keep the look of the moment it was taken rather than follow
// later flags.
#pragma once

namespace engine {
class GameObject;
}

namespace LiveCopy {

// The ambient loop on `copy` gets muted players of its own for its clips (the players it made
// outside the copy are destroyed), a clue loop's players are replaced by muted ones, and every
// other player in the copy is muted.
void Silence(engine::GameObject& copy);

// Every flag-driven picture in the copy takes the look of the current flags and loses its manager,
// so nothing in the copy changes with progress.
void KeepScenery(engine::GameObject& copy);

}  // namespace LiveCopy
