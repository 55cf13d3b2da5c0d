// TimelineHost: what a timeline plays on. The touch animations are hosts, and so are the answer
// animations of the puzzles, whose lists are fewer: a list a host lacks reads as empty, so a step
// addressing it is reported and skipped like any missing entry.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/timeline.h"

namespace timeline {

// The lists a host offers; null for a list it does not have.
struct Lists {
  const std::vector<engine::Ref<engine::Image>>* images = nullptr;
  const std::vector<engine::Ref<engine::GameObject>>* objects = nullptr;
  const std::vector<engine::Ref<engine::GameObject>>* transforms = nullptr;
  const std::vector<engine::Ref<engine::CanvasGroup>>* canvasGroups = nullptr;
  const std::vector<engine::Ref<engine::CanvasGroup>>* canvasGroups2 = nullptr;
  const std::vector<engine::Ref<engine::AudioSource>>* ses = nullptr;
  // Clips that ReadySE turns into players when `ses` is still empty (for the linter).
  const std::vector<std::shared_ptr<engine::AudioClip>>* audios = nullptr;
  const std::vector<engine::Ref<engine::ParticleSystem>>* particles = nullptr;
  const std::vector<engine::Vec3>* path = nullptr;
  float pathDuration = 0;
  engine::AudioSource* useItemSound = nullptr;
  engine::AudioSource* setItemSound = nullptr;
};

// The entries `timeline` addresses that `lists` lack ("images[3] is missing", "objects[0] has no
// CanvasGroup"); both branches of a condition count. Lists named in `filledWhilePlaying` are left
// out: the host fills them as it plays.
std::vector<std::string> MissingEntries(const Timeline& timeline, const Lists& lists,
                                        std::initializer_list<Target::Kind> filledWhilePlaying = {});

}  // namespace timeline

class TimelineHost {
 public:
  virtual ~TimelineHost() = default;

  // The component itself: its object, its routines, the name its problems are reported under.
  virtual engine::Component& HostComponent() = 0;
  virtual timeline::Lists HostLists() const = 0;
  // The end of a play that completes: the host calls its onComplete by its own convention.
  virtual void CompleteTimeline() = 0;
  // The timeline Play runs; a problem of another one (a named animation) is prefixed by its name.
  virtual const timeline::Timeline* PlayedTimeline() const { return nullptr; }
  // The seconds a step written with timeline::OWN_DURATION lasts (a host's authored duration).
  virtual float OwnDuration() const { return 0; }
};
