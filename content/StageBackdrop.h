#pragma once
// What lies beyond the edge of a stage that has a backdrop: far hills along the northern
// horizon and, nearer, an endless lowland strip, both in parallax behind the ground.
struct StageLayout;

void BuildStageBackdrop(const StageLayout& stage);
