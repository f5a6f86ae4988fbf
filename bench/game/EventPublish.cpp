// Cost of one publish on the event center with ten listeners (budget: under 1 microsecond).
// Listeners on components are checked for a destroyed owner on every call.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

// Plain handlers with no engine owner; the running total gives every call an effect that can be
// read back.
struct Listener {
  float total = 0;
  void OnExperience(float amount) { total += amount; }
  void OnRange(int kind, float range) { total += static_cast<float>(kind) + range; }
};

void BM_PublishOneArgumentTenListeners(benchmark::State& state) {
  wl::Log::SetConsoleEnabled(false);
  auto& events = EventCenter事件监听::GetInstance();
  // Handlers left by an earlier benchmark would add to the ten measured here, so the shared event
  // center is emptied first.
  events.ClearAll清空所有事件();
  Listener listeners[10];
  for (auto& l : listeners) events.AddEventListener<float>(EventName::ChangeJYZ, {&l, &Listener::OnExperience});
  for (auto _ : state) events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1.0f);
  // Reading one total keeps the compiler from dropping the additions as unused.
  benchmark::DoNotOptimize(listeners[9].total);
  // The handlers point into the local array, so they must go before it leaves scope.
  events.ClearAll清空所有事件();
}
BENCHMARK(BM_PublishOneArgumentTenListeners);

void BM_PublishTwoArgumentsTenListeners(benchmark::State& state) {
  wl::Log::SetConsoleEnabled(false);
  auto& events = EventCenter事件监听::GetInstance();
  events.ClearAll清空所有事件();
  Listener listeners[10];
  for (auto& l : listeners) events.AddEventListener<int, float>(EventName::更新攻击范围, {&l, &Listener::OnRange});
  // Each publish adds 1 + 2.0 = 3 to a listener's total.
  for (auto _ : state) events.EventTrigger事件触发<int, float>(EventName::更新攻击范围, 1, 2.0f);
  benchmark::DoNotOptimize(listeners[9].total);
  events.ClearAll清空所有事件();
}
BENCHMARK(BM_PublishTwoArgumentsTenListeners);

struct ListeningComponent : wl::Component {
  float total = 0;
  void OnExperience(float amount) { total += amount; }
};

// Publishes the same event as the first benchmark, but to handlers owned by components, so the gap
// between the two includes the owner check.
void BM_PublishOneArgumentTenComponents(benchmark::State& state) {
  wl::Log::SetConsoleEnabled(false);
  wl::Engine::Get().Reset();
  auto& events = EventCenter事件监听::GetInstance();
  events.ClearAll清空所有事件();
  std::vector<ListeningComponent*> listeners;
  for (int i = 0; i < 10; ++i) {
    auto* l = wl::GameObject::Create("listener")->AddComponent<ListeningComponent>();
    events.AddEventListener<float>(EventName::ChangeJYZ, {l, &ListeningComponent::OnExperience});
    listeners.push_back(l);
  }
  for (auto _ : state) events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1.0f);
  benchmark::DoNotOptimize(listeners[9]->total);
  // The components are unregistered before the engine reset, so the event center holds no pointer
  // to them afterwards.
  events.ClearAll清空所有事件();
  wl::Engine::Get().Reset();
}
BENCHMARK(BM_PublishOneArgumentTenComponents);

}  // namespace
