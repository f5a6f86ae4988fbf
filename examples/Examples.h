#pragma once
// The demo scenes, one per engine feature, for looking at engine changes by eye:
//   wulin --scene RenderDemo    every kind of world drawing
//   wulin --scene ui-gallery    every kind of UI control
//   wulin --scene skill-gallery the effect of every skill, as in flight
//   wulin --scene feel-gallery  hits, deaths, drops, numbers, enemy kinds and the boss warning
//   wulin --scene pathfinding   a walker finding its way through a maze to the clicked cell
// The game's own scenes and templates are registered by RegisterContent.
void RegisterExamples();
