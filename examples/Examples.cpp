/*
 * Gathers the demos' register functions behind one call, so a caller need not know the single
 * scenes.
 */
#include "examples/Examples.h"

#include "examples/FeelGallery.h"
#include "examples/PathfindingDemo.h"
#include "examples/RenderDemo.h"
#include "examples/SkillGallery.h"
#include "examples/UiGallery.h"

void RegisterExamples() {
  RegisterRenderDemo();
  RegisterPathfindingDemo();
  RegisterUiGallery();
  RegisterSkillGallery();
  RegisterFeelGallery();
}
