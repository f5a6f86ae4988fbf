#pragma once
// The game-feel effects (hit flashes, death splashes, bobbing drops, number pops, the hero's
// outline, the boss banner) only read the game's state and draw; none of them draws from the
// game's random generator, so switching them off leaves a seeded run exactly as it was.
struct GameFeel {
  static inline bool enabled = true;
};
