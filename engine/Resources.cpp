/*
 * Builds object trees from registered templates and turns files under the asset root into shared
 * assets. Both go through one process-wide store that is created on first use. An asset request
 * looks at the provided assets, then at the cache, and only then reads files and hands their bytes
 * to the loader of its type. The asynchronous calls are the synchronous ones put off by a routine,
 * so the load itself still takes its full time within one frame.
 */
#include "engine/Resources.h"

#include <cstdlib>

#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace wl {
namespace {
struct Loader {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<Asset>(const std::string&, const std::string&)> load;
};
struct Store {
  std::map<std::string, Resources::TemplateBuilder> templates;
  std::map<std::type_index, Loader> loaders;
  // The type is part of the key, so one path can hold assets of two types side by side.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
  std::map<std::string, std::shared_ptr<Asset>> provided;
  std::string root;
};
Store& S() {
  static Store s;
  return s;
}

std::string DefaultRoot() {
  if (const char* env = std::getenv("WULIN_ASSETS"); env && *env) return env;
  // Installed layout: bin/wulin next to assets/.
  return FileSystem::Get().ProgramFolder() + "../assets";
}

// finish is taken by value because it must live in the coroutine frame across the wait; a
// reference would dangle once LoadAsyncImpl returned.
Routine Deferred(std::function<void()> finish) {
  co_await NextFrame{};
  finish();
}
}  // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) { S().templates[path] = std::move(builder); }

bool Resources::HasTemplate(const std::string& path) { return S().templates.count(path) > 0; }

GameObject* Resources::TryInstantiate(const std::string& path) {
  auto it = S().templates.find(path);
  if (it == S().templates.end()) return nullptr;
  auto builder = it->second;  // a builder may register more templates
  ConstructionScope scope;
  return builder();
}

GameObject* Resources::Instantiate(const std::string& path) {
  GameObject* g = TryInstantiate(path);
  if (!g) Log::Error("Resource not found: " + path);
  return g;
}

void Resources::InstantiateAsync(const std::string& path, std::function<void(GameObject*)> done) {
  LoadAsyncImpl([path, done = std::move(done)] { done(Instantiate(path)); });
}

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader load) {
  S().loaders[type] = Loader{std::move(extensions), std::move(load)};
}

void Resources::Provide(const std::string& path, std::shared_ptr<Asset> asset) { S().provided[path] = std::move(asset); }

// A miss is not cached, so a later call tries the files again; a cached asset stays in use even
// when the asset root changes.
std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, const std::string& path, bool logMissing) {
  auto& s = S();
  if (auto p = s.provided.find(path); p != s.provided.end()) return p->second;
  auto key = std::make_pair(type, path);
  if (auto c = s.cache.find(key); c != s.cache.end()) return c->second;
  std::shared_ptr<Asset> asset;
  if (auto l = s.loaders.find(type); l != s.loaders.end()) {
    // The first file that can be read decides: if the loader returns null for it, the later
    // extensions are not tried.
    for (auto& ext : l->second.extensions) {
      std::string bytes;
      if (ReadFile(path + ext, bytes)) {
        asset = l->second.load(bytes, path);
        break;
      }
    }
  } else if (type == typeid(TextAsset)) {
    std::string bytes;
    for (const char* ext : {".txt", ".json", ""})
      if (ReadFile(path + ext, bytes)) {
        asset = std::make_shared<TextAsset>(std::move(bytes));
        break;
      }
  }
  if (!asset) {
    if (logMissing) Log::Error("Resource not found: " + path);
    return nullptr;
  }
  s.cache[key] = asset;
  return asset;
}

void Resources::LoadAsyncImpl(std::function<void()> finish) {
  Routines::Start(Deferred(std::move(finish)));
}

bool Resources::ReadFile(const std::string& relativeFile, std::string& out) {
  return Device::ReadAllText(AssetRoot() + "/" + relativeFile, out);
}

const std::string& Resources::AssetRoot() {
  auto& s = S();
  // Worked out on first use, so a root set before that spares the default.
  if (s.root.empty()) s.root = DefaultRoot();
  return s.root;
}

void Resources::SetAssetRoot(std::string root) { S().root = std::move(root); }

}  // namespace wl
