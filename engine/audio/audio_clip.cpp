/*
 * Turns WAV files and sound descriptions into shared clips of PCM, and renders descriptions at
 * most once. A described clip starts with only its description; the samples then come from a
 * worker's future, from a queued job stepped in slices, or from a render inside pcm() itself. Each
 * clip's renderMutex_ guards the move between these states, and ready_ is set last, after which
 * the samples no longer change. The cache and the queue hold weak references, so neither keeps a
 * clip alive.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/audio/sound_synth.h"
#include "engine/data/assets.h"
#include "engine/platform/storage.h"

namespace engine {
namespace {

std::atomic<bool> eagerSynthesis{false};
std::atomic<bool> synthesisThreads{true};
// Clips whose rendering waits for StepSynthesis. Locked before no clip's own mutex: a clip queues
// itself while holding its own.
std::mutex queueMutex;
std::vector<std::weak_ptr<const AudioClip>>& Queue() {
  static std::vector<std::weak_ptr<const AudioClip>> queue;
  return queue;
}
std::mutex cacheMutex;
// Keyed by the resolved file, not the path asked for. An entry whose clip has died stays until the
// same file is loaded again or the cache is cleared.
std::map<std::string, std::weak_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::weak_ptr<AudioClip>> cache;
  return cache;
}

// Ignores case in s only, so the suffix must be given in lower case: "A.WAV" matches ".wav".
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  }
  return true;
}

// Decodes a WAV held in memory and converts it to the mixer format.
bool DecodeWav(const std::string& bytes, const std::string& path, std::vector<int16_t>& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw itself, on failure too, so it is not freed here.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = path + ": not a readable WAV file (" + SDL_GetError() + ")";
    return false;
  }
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioClip::CHANNELS,
                                AudioClip::FREQUENCY);
  if (built < 0) {
    error = path + ": cannot convert its audio format (" + SDL_GetError() + ")";
    SDL_FreeWAV(buffer);
    return false;
  }
  // SDL converts in place, so the buffer must have room for the grown data. For example, 8-bit
  // mono at 22050 Hz doubles three times on its way to 16-bit stereo at 44100 Hz, so 1000 bytes
  // become about 8000.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = path + ": audio conversion failed (" + SDL_GetError() + ")";
    return false;
  }
  // When built is 0 the format already matches and the bytes are used as they are. A frame is 4
  // bytes: 4102 bytes give 1025 frames, and the last 2 bytes are dropped.
  size_t outBytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
  // Whole frames only: a truncated file may end mid-frame.
  size_t frames = outBytes / (sizeof(int16_t) * AudioClip::CHANNELS);
  out.resize(frames * AudioClip::CHANNELS);
  std::memcpy(out.data(), work.data(), out.size() * sizeof(int16_t));
  return true;
}

}  // namespace

// Destroying a clip while its worker still renders waits for that worker, because a future from
// std::async blocks in its destructor.
AudioClip::~AudioClip() = default;

// Drops a trailing half frame: 5 samples become 4, which is 2 frames. The clip is ready at once
// and has nothing to synthesise.
std::shared_ptr<AudioClip> AudioClip::FromFrames(std::string name, std::vector<int16_t> interleaved) {
  if (interleaved.size() % CHANNELS != 0) interleaved.resize(interleaved.size() - interleaved.size() % CHANNELS);
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), static_cast<int64_t>(interleaved.size() / CHANNELS)));
  clip->pcm_ = std::move(interleaved);
  clip->ready_ = true;
  return clip;
}

// The length is fixed here from the description alone, so samples() and length() are right before
// any rendering.
std::shared_ptr<AudioClip> AudioClip::FromDescription(std::string name, const SoundDescription& description) {
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), SoundSynth::FrameCount(description)));
  clip->pending_ = std::make_unique<SoundDescription>(description);
  if (eagerSynthesis.load()) clip->StartSynthesis();
  return clip;
}

void AudioClip::SetEagerSynthesis(bool eager) { eagerSynthesis.store(eager); }

void AudioClip::SetSynthesisThreads(bool available) { synthesisThreads.store(available); }

// The first check avoids the lock once the samples are there; the second catches another thread
// having produced them meanwhile. The lock is held for the whole render or wait, so other callers
// wait for the same result instead of rendering twice. The returned reference lives as long as the
// clip.
const std::vector<int16_t>& AudioClip::pcm() const {
  if (ready_.load()) return pcm_;
  std::lock_guard lock(renderMutex_);
  if (!ready_.load()) {
    if (rendering_.valid()) pcm_ = rendering_.get();
    else if (job_) pcm_ = job_->Take();
    else if (pending_) pcm_ = SoundSynth::Render(*pending_);
    job_.reset();
    pending_.reset();
    ready_.store(true);
  }
  return pcm_;
}

void AudioClip::StartSynthesis() const {
  std::lock_guard lock(renderMutex_);
  // Repeated calls do nothing: a clip that is ready, on a worker or queued is left alone, and one
  // made from frames has no description to render.
  if (ready_.load() || rendering_.valid() || job_ || !pending_) return;
  if (!synthesisThreads.load()) {
    job_ = std::make_unique<SynthJob>(std::move(*pending_));
    pending_.reset();
    std::lock_guard queue(queueMutex);
    // Needs a clip owned by a shared_ptr, as the factories make it; otherwise the weak reference
    // would be empty and the queue would drop it.
    Queue().push_back(weak_from_this());
    return;
  }
  // The worker gets its own copy of the description and never touches the clip; pcm() collects the
  // result.
  rendering_ = std::async(std::launch::async, [d = *pending_] { return SoundSynth::Render(d); });
  pending_.reset();
}

// A finished worker counts as ready even before pcm() has collected its samples, whereas
// synthesised() is still false then. A queued clip is not ready.
bool AudioClip::ready() const {
  if (ready_.load()) return true;
  std::lock_guard lock(renderMutex_);
  return rendering_.valid() && rendering_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool AudioClip::synthesised() const { return ready_.load(); }

bool AudioClip::StepSynthesis(int64_t budget) {
  for (;;) {
    // The live clips still to render; the queue's lock is not held while a clip's is taken.
    std::vector<std::shared_ptr<const AudioClip>> queued;
    {
      std::lock_guard lock(queueMutex);
      // Clips leave the queue here, on the next pass after they die or become ready, not at the
      // moment they finish.
      std::erase_if(Queue(), [&](const std::weak_ptr<const AudioClip>& weak) {
        auto clip = weak.lock();
        if (!clip || clip->ready_.load()) return true;
        queued.push_back(std::move(clip));
        return false;
      });
    }
    const AudioClip* next = nullptr;
    int64_t least = 0;
    for (const auto& clip : queued) {
      std::lock_guard lock(clip->renderMutex_);
      // Another thread may have finished this clip through pcm() since the queue was read.
      if (!clip->job_) continue;
      int64_t left = clip->job_->remaining();
      // On a tie the clip queued earlier wins.
      if (!next || left < least) {
        next = clip.get();
        least = left;
      }
    }
    if (!next) return false;
    // Tested after the search so that the result tells whether work is left, even with a budget of
    // 0.
    if (budget <= 0) return true;
    std::lock_guard lock(next->renderMutex_);
    // The clip's lock was released after the search, so pcm() may have taken the job; then search
    // again.
    if (!next->job_) continue;
    const int64_t before = next->job_->remaining();
    if (next->job_->Step(budget)) {
      next->pcm_ = next->job_->Take();
      next->job_.reset();
      next->ready_.store(true);
    }
    // Charges the work really done, and at least 1 so that the loop ends. With a budget of 4096, a
    // clip with 1000 units left uses 1000 and the next one gets 3096.
    budget -= std::max<int64_t>(before - (next->job_ ? next->job_->remaining() : 0), 1);
  }
}

int AudioClip::QueuedSyntheses() {
  std::lock_guard lock(queueMutex);
  return static_cast<int>(std::count_if(Queue().begin(), Queue().end(), [](const std::weak_ptr<const AudioClip>& weak) {
    auto clip = weak.lock();
    return clip && !clip->ready_.load();
  }));
}

// Failures are not cached, so a later call tries the file again. A clip keeps the path it was
// first loaded by as its name.
std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path, std::string& error) {
  std::string file;
  if (!Assets::Resolve(path, file, error)) {
    error = "audio clip: " + error;
    return nullptr;
  }
  {
    std::lock_guard lock(cacheMutex);
    auto it = Cache().find(file);
    if (it != Cache().end()) {
      if (auto alive = it->second.lock()) return alive;
    }
  }
  std::string bytes;
  if (StorageResult read = Storage::ReadPath(file, bytes, FileRead::CONTENT_MAX_BYTES); !read) {
    error = "audio clip " + path + ": " + read.error;
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip;
  if (EndsWith(file, ".json")) {
    SoundDescription description;
    if (!SoundSynth::Parse(bytes, file, description, error)) return nullptr;
    clip = FromDescription(path, description);
  } else if (EndsWith(file, ".wav")) {
    std::vector<int16_t> pcm;
    if (!DecodeWav(bytes, file, pcm, error)) return nullptr;
    clip = FromFrames(path, std::move(pcm));
  } else {
    error = "audio clip " + file + ": unknown kind of file (expected .wav or a .json sound description)";
    return nullptr;
  }
  std::lock_guard lock(cacheMutex);
  Cache()[file] = clip;
  return clip;
}

// Clips in use live on, but loading their file again makes a new object.
void AudioClip::ClearCache() {
  std::lock_guard lock(cacheMutex);
  Cache().clear();
}

}  // namespace engine
