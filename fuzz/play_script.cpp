// The play-script parser on arbitrary bytes: a script is accepted, or refused with "FILE:LINE: ...".
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  fuzz::Require(reliability::CheckPlayScript(source, "fuzz.play"), "play script");
  return 0;
}
