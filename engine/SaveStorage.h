#pragma once
// Where the data folder is not on a disk of its own (a web page's IndexedDB), what was written
// to it outlives the program only once flushed. The platform folder the program links
// (engine/desktop or engine/web) defines it; a desktop's files are on disk already.
namespace wl {
// Starts storing the data folder's files as they are now; returns at once.
void FlushSaveStorage();
}  // namespace wl
