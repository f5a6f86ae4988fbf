#pragma once
// "pathfinding": a walker finds its way through a maze of walls to wherever the pointer clicks
// (--scene pathfinding).
void RegisterPathfindingDemo();
