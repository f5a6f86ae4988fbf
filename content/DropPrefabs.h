#pragma once
// The reward a dead enemy leaves on the ground, and the map item thrown from the bag.

void RegisterDropPrefabs();
