// The scene loader on arbitrary bytes, read as a scene and as a prefab: each load is accepted (and
// the trees then wake, run a frame and lay out) or refused with messages naming the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"
#include "fuzz/fuzz_support.h"
#include "input_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::Require(reliability::CheckSceneText(text, "scenes/fuzz.json"), "scene");
  fuzz::Require(reliability::CheckPrefabText(text, "prefabs/fuzz.json"), "prefab");
  engine::Log::Clear();
  return 0;
}
