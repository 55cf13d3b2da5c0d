// AssetCache: the assets that content names, shared process-wide by type and path, so every field
// and every scene that names "art/door.svg" holds the same sprite. It keeps them weakly: an asset
// lives while something uses it. It also maps an asset back to its path for listings and exports.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AssetCache {
 public:
  using Loader = std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>;

  // The live asset of this type and path, or a fresh load. Null, with the reason, when the path is
  // not a content path or the load fails.
  static std::shared_ptr<void> Get(std::string_view typeKey, const std::string& path, const Loader& load,
                                   std::string& error);
  // The path an asset was loaded from; empty for one that did not come from the cache.
  static std::string PathOf(const void* asset);
  // Forgets everything (tests that change the content root).
  static void Clear();

 private:
  struct Entry {
    std::weak_ptr<void> asset;
    std::string path;
  };
  static std::unordered_map<std::string, Entry>& ByKey();
  static std::unordered_map<const void*, Entry>& ByAddress();
};

}  // namespace engine
