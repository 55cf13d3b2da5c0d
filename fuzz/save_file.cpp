// The save-file loader on arbitrary bytes, through the game scene's flag store: whatever it cannot
// use survives byte for byte with a line naming it, and the game goes on saving and loading.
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
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Require(reliability::CheckSaveFile(bytes), "save file");
  engine::Log::Clear();
  return 0;
}
