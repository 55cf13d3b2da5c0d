/*
 * Turns a subtree into a sprite using a software back end that is created on the first Draw and
 * kept for later ones.
 */
#include "engine/ui/snapshot_renderer.h"

#include "engine/render/detail/software_backend.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

SnapshotRenderer::SnapshotRenderer() : ui_(std::make_unique<UiRenderer>()) {}

SnapshotRenderer::~SnapshotRenderer() = default;

std::shared_ptr<Sprite> SnapshotRenderer::Draw(GameObject& root, float pixelsPerUnit, std::string& error) {
  if (!backend_ && problem_.empty()) {
    backend_ = SoftwareBackend::Create(problem_);
    // A non-empty problem_ is what prevents another attempt, so a failure without a message gets
    // one here.
    if (!backend_ && problem_.empty()) problem_ = "the offscreen renderer could not be made";
  }
  if (!backend_) {
    error = problem_;
    return nullptr;
  }
  return ui_->Snapshot(root, *backend_, pixelsPerUnit, error);
}

}  // namespace engine
