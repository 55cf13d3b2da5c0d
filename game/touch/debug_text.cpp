/*
 * Supplies the overlay's label template, loading it on the first request and returning the same
 * object while the content root stays unchanged. If the prefab does not load, the problems are
 * logged and a label built in code is cached in its place, so the load is not tried again until
 * the root changes or Reset empties the cache.
 */
#include "game/touch/debug_text.h"

#include <string>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/data/assets.h"
#include "engine/data/resources.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace {

struct Cache {
  std::string contentRoot;
  std::shared_ptr<engine::GameObject> label;
};

Cache& Cached() {
  static Cache cache;
  return cache;
}

std::shared_ptr<engine::GameObject> MakePlainLabel() {
  auto label = std::make_shared<engine::GameObject>("DebugText");
  label->transform.sizeDelta = {320, 60};
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 34;
  text->alignment = engine::TextAlignment::MiddleCenter;
  text->color = {1, 1, 0.2f, 1};
  // Keeps the label from catching taps meant for the target it is drawn on.
  text->raycastTarget = false;
  return label;
}

}  // namespace

static const bool resetsWithTheProcess = engine::ProcessState::OnReset(&DebugText::Reset);

std::shared_ptr<engine::GameObject> DebugText::Template() {
  Cache& cache = Cached();
  if (cache.label && cache.contentRoot == engine::Assets::ContentRoot()) return cache.label;
  cache.contentRoot = engine::Assets::ContentRoot();
  std::vector<std::string> problems;
  std::unique_ptr<engine::GameObject> loaded = engine::Resources::LoadPrefab("DebugText", problems);
  if (loaded) {
    cache.label = std::move(loaded);
  } else {
    for (const std::string& problem : problems)
      engine::Log::Warn(problem + " (the touch overlay labels its targets with a plain label)");
    cache.label = MakePlainLabel();
  }
  return cache.label;
}

void DebugText::Reset() { Cached() = {}; }
