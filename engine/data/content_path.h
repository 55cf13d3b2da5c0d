// Paths that scene data hands us (assets, prefabs, resources) name files under the content root.
// They come from data, so they are checked before they touch the file system: a content file may
// not reach outside the content folder.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class ContentPath {
 public:
  // False, with the reason, for an empty path, an absolute one, one with a ".." step, or one that
  // a link leads outside the content folder.
  static bool Check(std::string_view path, std::string& why);
  // False, with the reason, when `file` (the file behind `path`) resolves outside the content
  // folder once links are followed.
  static bool Contained(std::string_view path, const std::string& file, std::string& why);
  // The file behind a checked path.
  static std::string File(std::string_view path);
  static bool Exists(std::string_view path);
  // The whole file, or false with the reason.
  static bool ReadFile(const std::string& file, std::string& text, std::string& why);
};

}  // namespace engine
