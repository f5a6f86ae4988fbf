#pragma once
// The three layers of the panel canvas; higher layers draw over lower ones.

enum class E_UI显示层 { Bot底层 = 1, Mid中层 = 2, Top高层 = 3 };
