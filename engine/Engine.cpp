/*
 * Drives the world through frames, resuming waiting routines between the component hooks. It
 * begins with a headless backend, so frames can run before a platform sets its own. Reset empties
 * the world and rewinds the clocks.
 */
#include "engine/Engine.h"

#include "engine/Assert.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace wl {

Engine& Engine::Get() {
  static Engine e;
  return e;
}

Engine::Engine() : backend_(std::make_unique<HeadlessBackend>()) {}

void Engine::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

void Engine::Frame(float dt) {
  auto& world = World::Get();
  Time::BeginFrame(dt);
  backend_->SampleInput();
  world.RunStarts();
  // The number of steps is fixed before the first one runs.
  for (int i = 0, n = Time::TakeFixedSteps(); i < n; ++i) {
    Time::EnterFixedStep();
    world.RunFixedUpdates();
    if (physicsStep_) physicsStep_(Time::kFixedDeltaTime);
    Routines::ResumeFixedWaits();
    Time::LeaveFixedStep();
  }
  world.RunUpdates();
  Routines::ResumeFrameWaits();
  world.RunLateUpdates();
  backend_->Render();
  // Objects destroyed during the frame are freed only here, so pointers taken by earlier phases
  // hold until now.
  world.FlushDestroyed();
  WL_VALIDATE(world.Validate());
}

void Engine::RunFrames(int count, float frameSeconds) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameSeconds);
}

// The backend, the physics step and the reset hooks themselves stay installed.
void Engine::Reset() {
  auto& world = World::Get();
  world.DestroyRoots(true);
  world.FlushDestroyed();
  Routines::StopAll();
  for (auto& hook : resetHooks_) hook();
  Time::Reset();
  quitRequested_ = false;
}

}  // namespace wl
