#pragma once
// The "ui-gallery" scene (examples/UiGallery.cpp).
void RegisterUiGallery();
