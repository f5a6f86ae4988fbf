#include "examples/Examples.h"

#include "examples/RenderDemo.h"
#include "examples/UiGallery.h"

void RegisterExamples() {
  RegisterRenderDemo();
  RegisterUiGallery();
}
