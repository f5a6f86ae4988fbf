#pragma once
// The "ui-gallery" scene (content/UiGallery.cpp).
void RegisterUiGallery();
