#pragma once
// The floating combat number (world text) and the one-line tip (a control for the top layer).
void RegisterTextPrefabs();
