/*
 * Declares an empty type, enough for other headers to include.
 */
#pragma once
struct Clock {};
