// The save folder (SDL's pref path, under /libsdl) lives in the browser's IndexedDB: it is
// mounted and read in before main runs, so the game finds its saves as on a disk, and written
// back after each save. A flush asked for while one runs follows it.
(Module.preRun = Module.preRun || []).push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('wulin-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('wulin: the saves could not be read from the browser storage: ' + err);
    removeRunDependency('wulin-saves');
  });
});

Module.wulinSavesFlushed = 0;
Module.wulinFlushSaves = (function () {
  var running = false, again = false;
  function flush() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('wulin: the save could not be stored in the browser: ' + err);
      else Module.wulinSavesFlushed++;
      if (again) { again = false; flush(); }
    });
  }
  return flush;
})();
