// What an answer animation needs of an ambient loop it takes over (a fan stopped before it turns
// once more by itself): stopping the loop where it is, and the loop's first picture. The ambient
// animation component implements it; an object without one is reported and its steps skipped.
#pragma once

namespace engine {
class Image;
}

class AmbientLoopControl {
 public:
  virtual ~AmbientLoopControl() = default;
  // Kills the running loop (its sequence); the pictures stay where the loop left them.
  virtual void StopLoop() = 0;
  // The first entry of the loop's images, or null.
  virtual engine::Image* FirstLoopImage() const = 0;
};
