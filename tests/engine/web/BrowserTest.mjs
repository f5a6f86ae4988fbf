// The browser build in a real headless chromium (scripts/test-web): a phone-sized touch page
// plays the bot and sums it up on the console, a player taps in and walks with the move
// joystick, a reload finds the saved character, and screenshots of the login, a fight and the
// level-up choice are taken at a phone and a tablet size into build-web/shots/.
//   node BrowserTest.mjs <build-web folder>
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const root = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(root, 'shots');
fs.mkdirSync(shots, { recursive: true });

let failures = 0;
let passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passes++;
  else failures++;
}

// The page's files only, on a free port of the loopback address.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname).replace(/^\/+/, '');
  const file = path.join(root, name);
  if (name.includes('..') || !file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'wulin-chromium-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  // Without a GPU, WebGL runs on chromium's software rasterizer only when allowed to.
  '--enable-unsafe-swiftshader'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir, args });

const phone = { width: 1200, height: 540, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page whose console lines are kept; summary() waits for the game's one-line JSON.
async function open(viewport, query) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const errors = [];
  page.on('console', (m) => {
    lines.push(m.text());
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${origin}/wulin.html${query ? '?' + query : ''}`);
  const summary = async (seconds) => {
    for (let waited = 0; waited < seconds * 10; waited++) {
      const line = lines.find((l) => l.startsWith('{"stage"'));
      if (line) return JSON.parse(line);
      await sleep(100);
    }
    return null;
  };
  // Running: the data is in and frames are drawn into a canvas of the page's size.
  const running = async () => {
    await page.waitForFunction(() => document.getElementById('loading').style.display === 'none' &&
      document.getElementById('canvas').width > 0, { timeout: 120000 });
  };
  return { page, lines, errors, summary, running };
}

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  console.log(`     screenshot ${file}`);
}

// Touch points in CSS pixels for a layout made at 1920x1080, scaled to fit (engine/ui/Canvas.h).
async function layoutScale(page) {
  return page.evaluate(() => Math.min(innerWidth / 1920, innerHeight / 1080));
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y, id: 1 })) });
}

try {
  // The bot plays a minute at a phone's size.
  {
    const run = await open(phone, 'autoplay=60&seed=1&enemies=300&fill');
    await run.running();
    const size = await run.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: innerWidth, cssH: innerHeight, dpr: devicePixelRatio };
    });
    check(size.w === size.cssW * size.dpr && size.h === size.cssH * size.dpr,
      `the canvas has the page's size in device pixels (${size.w}x${size.h} for ${size.cssW}x${size.cssH} at ${size.dpr})`);
    await sleep(25000);
    await shot(run.page, 'phone-fight.png');
    // The page draws a frame per display frame; a loaded machine without a GPU may give it a few a second.
    const s = await run.summary(900);
    check(s !== null, 'the autoplay summary reached the console');
    if (s) {
      console.log(`     kills ${s.kills_total}, level ${s.level}, error lines ${s.error_lines}, frames ${s.frames}, ` +
        `logic ${s.logic_ms_mean} ms mean (p99 ${s.logic_ms_p99}), drawing ${s.render_ms_mean} ms mean (p99 ${s.render_ms_p99})`);
      check(s.kills_total > 0, 'the bot killed enemies');
      check(s.level >= 2, 'the hero reached level 2');
      check(s.error_lines === 0, 'no error lines');
    }
    check(run.errors.length === 0, `no errors on the page's console${run.errors.length ? ': ' + run.errors.join(' | ') : ''}`);
    await run.page.close();
  }

  // A player taps in and walks with the move joystick; the end of the run saves.
  let walked = null;
  {
    const run = await open(phone, 'frames=1800&record=walk.jsonl');
    await run.running();
    await sleep(3000);
    await shot(run.page, 'phone-login.png');
    const s = await layoutScale(run.page);
    const view = run.page.viewport();
    const cdp = await run.page.createCDPSession();
    const sound = () => run.page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    // Headless chromium lets sound start without a gesture; a phone's holds it as this does.
    await run.page.evaluate(() => Module.SDL2?.audioContext?.suspend());
    const soundBefore = await sound();
    await touch(cdp, 'touchStart', [[view.width / 2, view.height / 2 + 150 * s]]);
    await sleep(100);
    await touch(cdp, 'touchEnd', []);
    await sleep(2500);
    const soundAfter = await sound();
    check(soundBefore === 'suspended' && soundAfter === 'running',
      `the sound starts with the first tap (${soundBefore} before it, ${soundAfter} after)`);
    // A new character is shown round the controls first: skip that.
    await touch(cdp, 'touchStart', [[view.width / 2, view.height / 2 + 20 * s]]);
    await sleep(100);
    await touch(cdp, 'touchEnd', []);
    await sleep(1000);
    const stick = [330 * s, view.height - 290 * s];
    await touch(cdp, 'touchStart', [stick]);
    for (let i = 1; i <= 10; i++) {
      await touch(cdp, 'touchMove', [[stick[0] + 8 * i, stick[1] - 3 * i]]);
      await sleep(30);
    }
    await sleep(2000);
    await shot(run.page, 'phone-walk.png');
    await sleep(2000);
    await touch(cdp, 'touchEnd', []);
    // The hero stands and fights on till the session ends, which saves.
    walked = await run.summary(600);
    check(walked !== null, 'the played session was summed up on the console');
    if (walked) {
      console.log(`     login passed ${walked.login_passed}, walked ${walked.distance_walked}, level ${walked.level}, ` +
        `merit ${walked.merit}, kills ${walked.kills_total}`);
      check(walked.login_passed, 'the tap on the login button entered the game');
      check(walked.distance_walked > 1, 'the hero walked with the joystick');
    }
    await run.page.waitForFunction(() => Module.wulinSavesFlushed > 0, { timeout: 30000 }).catch(() => {});
    check(await run.page.evaluate(() => Module.wulinSavesFlushed > 0), 'the save was flushed to the browser storage');
    check(run.errors.length === 0, `no errors on the page's console${run.errors.length ? ': ' + run.errors.join(' | ') : ''}`);
    await run.page.close();
  }

  // A reload finds the character: the save holds what the last session ended with.
  {
    const run = await open(phone, 'frames=60&record=again.jsonl');
    await run.running();
    const again = await run.summary(300);
    check(again !== null, 'the reloaded page summed up its session');
    if (again && walked) {
      console.log(`     after the reload: level ${again.level}, merit ${again.merit}`);
      check(walked.kills_total > 0 && walked.merit !== 100, 'the session changed the character (kills, merit)');
      check(again.merit === walked.merit && again.level === walked.level,
        'the reloaded page continues the saved character (its merit and level)');
    }
    await run.page.close();
  }

  // What a player sees, at a phone's and a tablet's size.
  for (const [name, viewport] of [['phone', phone], ['tablet', tablet]]) {
    const login = await open(viewport, 'frames=100000');
    await login.running();
    await sleep(3000);
    if (name === 'tablet') await shot(login.page, `${name}-login.png`);
    await login.page.close();
    const levelUp = await open(viewport, 'scene=levelup-choice');
    await levelUp.running();
    await sleep(3000);
    await shot(levelUp.page, `${name}-levelup.png`);
    // Turned on its side the page keeps filling the screen, in device pixels.
    await levelUp.page.setViewport({ ...viewport, width: viewport.height, height: viewport.width });
    await sleep(1500);
    const turned = await levelUp.page.evaluate(() => [document.getElementById('canvas').width,
      document.getElementById('canvas').height]);
    check(turned[0] === viewport.height * viewport.deviceScaleFactor && turned[1] === viewport.width * viewport.deviceScaleFactor,
      `the ${name}'s canvas follows a turn (${turned[0]}x${turned[1]})`);
    check(levelUp.errors.length === 0, `no errors on the ${name}'s level-up page`);
    await levelUp.page.close();
    if (name === 'tablet') {
      const fight = await open(viewport, 'autoplay=30&seed=1&enemies=300&fill');
      await fight.running();
      await sleep(20000);
      await shot(fight.page, `${name}-fight.png`);
      await fight.page.close();
    }
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(userDataDir, { recursive: true, force: true });
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
