#pragma once
// Hero and enemy pictures are drawn larger than the 2x art density gives, so figures read well
// at the battle view size on a phone.
inline constexpr float kFigureScale = 1.6f;
