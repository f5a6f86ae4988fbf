#pragma once
// "feel-gallery": the game-feel pieces side by side on the sand of S1002: normal enemies at
// rising levels, an elite and a boss (with its banner and bar), a hit flash, an ink splash,
// floating numbers of every kind, drops of every grade and a long tip:
// --scene feel-gallery --frames 3 --screenshot F.
void RegisterFeelGallery();
