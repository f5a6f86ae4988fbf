#pragma once
// The demo scenes, one per engine feature, for looking at engine changes by eye:
//   wulin --scene RenderDemo    every kind of world drawing
//   wulin --scene ui-gallery    every kind of UI control
// The game's own scenes and templates are registered by RegisterContent.
void RegisterExamples();
