// Browsers keep a page's sound suspended until the player touches it: the first tap, click or
// key resumes SDL's audio context (made when the game opened its sound output).
(function () {
  var events = ['pointerdown', 'touchend', 'mousedown', 'keydown'];
  function unlock() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'suspended') context.resume();
    events.forEach(function (e) { window.removeEventListener(e, unlock, true); });
  }
  if (typeof window !== 'undefined') events.forEach(function (e) { window.addEventListener(e, unlock, true); });
})();
