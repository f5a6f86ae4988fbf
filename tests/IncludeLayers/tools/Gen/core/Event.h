/*
 * Declares an empty type for the tool's own include root.
 */
#pragma once
struct ToolEvent {};
