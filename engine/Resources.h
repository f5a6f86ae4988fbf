#pragma once
// Resources by slash-separated path without extension. Templates (object trees registered by
// content code) give a fresh instance per load; assets (pictures, texts, sounds) are loaded from
// the asset folder once and shared.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace wl {

class GameObject;

class Asset {
 public:
  virtual ~Asset() = default;
};

class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string t) : text(std::move(t)) {}
  std::string text;
};

class Resources {
 public:
  using TemplateBuilder = std::function<GameObject*()>;
  // The builder returns the root of a new tree; it runs inside a ConstructionScope.
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  static GameObject* Instantiate(const std::string& path);  // none + error log when missing
  static GameObject* TryInstantiate(const std::string& path);  // none, silently

  // Asset loaders by type and file extension (".png", ".txt" ...); modules register theirs.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const std::string& bytes, const std::string& path)> load) {
    AddLoader(typeid(T), std::move(extensions),
              [load = std::move(load)](const std::string& b, const std::string& p) -> std::shared_ptr<Asset> { return load(b, p); });
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), path, true));
  }
  template <class T>
  static std::shared_ptr<T> TryLoad(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), path, false));
  }
  // Puts an asset made in code under a path (tests, generated content).
  static void Provide(const std::string& path, std::shared_ptr<Asset> asset);

  // Completes on the main thread at least one frame later and calls back exactly once, with
  // none when the resource is missing (after the error line).
  template <class T>
  static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> done) {
    LoadAsyncImpl([path, done = std::move(done)] { done(Load<T>(path)); });
  }
  static void InstantiateAsync(const std::string& path, std::function<void(GameObject*)> done);

  // Raw files of the asset folder, read through the platform so they can come from an APK.
  static bool ReadFile(const std::string& relativeFile, std::string& out);
  static const std::string& AssetRoot();
  static void SetAssetRoot(std::string root);

 private:
  using AnyLoader = std::function<std::shared_ptr<Asset>(const std::string&, const std::string&)>;
  static void AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader load);
  static std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& path, bool logMissing);
  static void LoadAsyncImpl(std::function<void()> finish);
};

}  // namespace wl
