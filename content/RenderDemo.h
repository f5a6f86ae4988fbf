#pragma once
// The "RenderDemo" scene (content/RenderDemo.cpp).
void RegisterRenderDemo();
