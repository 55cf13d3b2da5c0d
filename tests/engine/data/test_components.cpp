/*
 * Holds the log that the test components share, loads TestText from the content root and registers
 * the components by type.
 */
#include "tests/engine/data/test_components.h"

#include "engine/data/content_path.h"

namespace engine::datatest {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::shared_ptr<TestText> TestText::LoadAsset(const std::string& path, std::string& error) {
  auto asset = std::make_shared<TestText>();
  std::string file = ContentPath::File(path), why;
  if (!ContentPath::ReadFile(file, asset->text, why)) {
    error = "cannot read text '" + path + "': " + why;
    return nullptr;
  }
  // Counted only after a successful read, so a failed load leaves the number unchanged.
  ++loads;
  return asset;
}

ESCAPE_REGISTER_COMPONENT(TestSwitch);
ESCAPE_REGISTER_COMPONENT(TestLamp);
ESCAPE_REGISTER_COMPONENT(TestProbe);

}  // namespace engine::datatest
