#pragma once
// The "RenderDemo" scene (examples/RenderDemo.cpp).
void RegisterRenderDemo();
