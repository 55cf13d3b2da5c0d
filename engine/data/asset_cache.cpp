#include "engine/data/asset_cache.h"

#include "engine/data/assets.h"
#include "engine/data/content_path.h"

namespace engine {

std::unordered_map<std::string, AssetCache::Entry>& AssetCache::ByKey() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

std::unordered_map<const void*, AssetCache::Entry>& AssetCache::ByAddress() {
  static std::unordered_map<const void*, Entry> entries;
  return entries;
}

std::shared_ptr<void> AssetCache::Get(std::string_view typeKey, const std::string& path, const Loader& load,
                                      std::string& error) {
  if (!ContentPath::Check(path, error)) return nullptr;
  // The root is part of the key: the same relative path under another root is another file.
  std::string key = std::string(typeKey) + '\n' + std::string(Assets::ContentRoot()) + '\n' + path;
  auto& byKey = ByKey();
  if (auto it = byKey.find(key); it != byKey.end()) {
    if (auto alive = it->second.asset.lock()) return alive;
  }
  std::shared_ptr<void> asset = load(path, error);
  if (!asset) {
    if (error.empty()) error = "cannot load \"" + path + "\"";
    return nullptr;
  }
  byKey[key] = {asset, path};
  auto& byAddress = ByAddress();
  // An address may be reused after an asset died; the newest entry wins.
  byAddress[asset.get()] = {asset, path};
  // Now and then drop the entries of assets that died, so the maps stay as small as what is alive.
  static size_t loads = 0;
  if (++loads % 64 == 0) {
    std::erase_if(byAddress, [](const auto& e) { return e.second.asset.expired(); });
    std::erase_if(byKey, [](const auto& e) { return e.second.asset.expired(); });
  }
  return asset;
}

std::string AssetCache::PathOf(const void* asset) {
  auto& byAddress = ByAddress();
  auto it = byAddress.find(asset);
  if (it == byAddress.end()) return {};
  auto alive = it->second.asset.lock();
  return alive && alive.get() == asset ? it->second.path : std::string();
}

void AssetCache::Clear() {
  ByKey().clear();
  ByAddress().clear();
}

}  // namespace engine
