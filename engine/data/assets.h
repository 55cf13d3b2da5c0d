// Where content lives. Asset paths in scenes are relative to one content root ("art/door.svg"), so a
// scene never depends on the working directory of the process that loads it.
#pragma once

#include <string>

namespace engine {

class Assets {
 public:
  static void SetContentRoot(const std::string& dir);
  static const std::string& ContentRoot();

  // The file behind an asset path. Absolute paths and paths that climb out of the root ("..") are
  // refused with a message naming the path: content must not reach files it does not own.
  static bool Resolve(const std::string& assetPath, std::string& filePath, std::string& error);
};

}  // namespace engine
