// Browsers keep a page's sound suspended until the player touches it: the first tap, click or
// key resumes SDL's audio context (made when the game opened its sound output). SDL listens
// for touchstart, which phones do not count as a gesture; the end of a touch is one.
(function () {
  var events = ['touchend', 'pointerup', 'click', 'keydown'];
  function unlock() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'suspended') context.resume();
    events.forEach(function (e) { window.removeEventListener(e, unlock, true); });
  }
  if (typeof window !== 'undefined') events.forEach(function (e) { window.addEventListener(e, unlock, true); });
})();
