// UiRenderer: turns the scene's UI into the frame's draw list, in the order hit-testing uses. Colour
// is each graphic's own colour times its transition tint, with the alpha of the canvas groups above
// multiplied in; masks push their clip. The list and the order are rebuilt every frame into buffers
// that keep their capacity, so a steady frame allocates nothing.
//
// It also draws a subtree on its own into an offscreen image (a snapshot) that an Image can show:
// display-only copies of views look like the views at that moment and run no code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_order.h"

namespace engine {

class GameObject;
class RenderBackend;
class Scene;
class Sprite;

class UiRenderer {
 public:
  // Runs the layout pass, then fills `list` (cleared first) with every canvas of `scene`. Set the
  // list's pixel scale beforehand: text is set at it.
  void Build(Scene& scene, DrawList& list);

  // Draws `root`'s subtree (shown or not) into an image of the bounding box of its world rectangle,
  // at `pixelsPerUnit` output pixels per canvas unit. Null with `error` set on failure.
  std::shared_ptr<Sprite> Snapshot(GameObject& root, RenderBackend& backend, float pixelsPerUnit, std::string& error);

  // Ahead-of-need drawing for a window: QueuePrefetch notes every subtree of `scene` that is hidden
  // now (views, close-ups, dialogs) and every shown root; each PrefetchSome call hands the pictures
  // of the next ones to `backend`'s workers, so that the frame that first shows them finds them
  // made. It stops once `seconds` of the calling thread have been spent (after one subtree at
  // least), which keeps its share of a frame that is shown small. False when nothing is left.
  void QueuePrefetch(Scene& scene);
  bool PrefetchSome(RenderBackend& backend, double seconds);

  // The order of the last Build.
  const UiOrder& order() const { return order_; }

  // Adds the nodes of `order` to `list` (for callers that built an order of their own).
  static void Emit(const UiOrder& order, DrawList& list);

 private:
  UiOrder order_;
  UiOrder snapshotOrder_;
  DrawList snapshotList_;
  std::vector<Ref<GameObject>> prefetch_;
};

}  // namespace engine
