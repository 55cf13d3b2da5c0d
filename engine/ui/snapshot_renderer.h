// SnapshotRenderer: pictures of UI subtrees for display-only copies. Each picture is drawn by an
// offscreen renderer of its own, so it looks the same whichever back end shows the frame (a window
// or a headless run), and the frame being drawn is left alone.
#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;
class RenderBackend;
class Sprite;
class UiRenderer;

class SnapshotRenderer {
 public:
  SnapshotRenderer();
  ~SnapshotRenderer();

  // `root`'s subtree (shown or not) as it looks now, at `pixelsPerUnit` output pixels per canvas unit,
  // as a sprite an Image can show. Null with `error` set when it cannot be made; an offscreen
  // renderer that could not be made is not tried again.
  std::shared_ptr<Sprite> Draw(GameObject& root, float pixelsPerUnit, std::string& error);

 private:
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<RenderBackend> backend_;
  std::string problem_;
};

}  // namespace engine
