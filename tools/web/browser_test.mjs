// The browser build in headless Chromium, played with touch: the title is drawn, a finger
// taps through the title and the prologue into the apartment, one finger holds the walk button
// while a second taps the window, the progress record survives a reload, and a damaged record
// is set aside and read as empty. Prints the page's size, the time to the first frame and the
// frame time of the stage.
//
//   node tools/web/browser_test.mjs WEB_FOLDER [OUTPUT_FOLDER]
import { createServer } from 'node:http';
import { readFile, readdir, stat, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webFolder = path.resolve(process.argv[2] || 'build-web/web');
const outFolder = path.resolve(process.argv[3] || path.join(webFolder, '..', 'browser-test'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const PREFS = 'stairwell/preferences.json';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ttf': 'font/ttf',
};

// A static server on the loopback address, for files inside the folder only.
function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep)) { response.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, what, test, timeoutMs = 20000, arg = undefined) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await page.evaluate(test, arg).catch(() => undefined);
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

const state = (page) => page.evaluate(() => StairwellPage.state());
const locate = (page, p) => page.evaluate((p) => StairwellPage.locate(p), p);

// Touches through the browser's own input pipeline: each point is a finger of its own.
class Fingers {
  constructor(session) { this.session = session; this.down = new Map(); }
  points() { return [...this.down.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4 })); }
  async press(id, at) {
    this.down.set(id, { x: at.x, y: at.y });
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }
  // The browser takes a touch end's points as the fingers that lift.
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    await this.session.send('Input.dispatchTouchEvent',
      { type: 'touchEnd', touchPoints: [{ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4 }] });
  }
  async tap(id, at) { await this.press(id, at); await sleep(60); await this.lift(id); }
}

async function tapObject(page, fingers, objectPath) {
  const at = await waitFor(page, objectPath + ' shown', (p) => {
    const where = StairwellPage.locate(p);
    return where && where.active ? where : null;
  }, 20000, objectPath).catch(() => null);
  if (!check(!!at, 'finds ' + objectPath + ' on the screen')) return false;
  await fingers.tap(1, at);
  return true;
}

async function pageSize(folder) {
  const sizes = {};
  for (const name of await readdir(folder)) sizes[name] = (await stat(path.join(folder, name))).size;
  return sizes;
}

async function main() {
  await mkdir(outFolder, { recursive: true });
  const server = await serve(webFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  const figures = {};
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    // A phone held upright: 412 × 915 CSS pixels at twice the density, touch only.
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const session = await page.target().createCDPSession();
    const fingers = new Fingers(session);

    // 1. A fresh browser: the title.
    await page.goto(url);
    await page.evaluate(() => localStorage.clear());
    const started = Date.now();
    await page.reload();
    await waitFor(page, 'the first frame', () => window.StairwellPage && StairwellPage.frames > 0, 60000);
    figures.firstFrameMs = Math.round(await page.evaluate(() => StairwellPage.firstFrameAt));
    figures.loadToFirstFrameWallMs = Date.now() - started;
    await waitFor(page, 'the sprites', () => StairwellPage.spritesLoading() === 0);
    await sleep(500);
    const title = await state(page);
    check(title.scene === 0, 'starts on the title scene (' + title.sceneName + ')');
    await page.screenshot({ path: path.join(outFolder, 'title.png') });
    const picture = await page.evaluate(() => {
      const c = document.getElementById('screen');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const colours = new Set();
      let lit = 0;
      for (let i = 0; i < data.length; i += 4 * 97) {
        colours.add((data[i] >> 3) * 1024 + (data[i + 1] >> 3) * 32 + (data[i + 2] >> 3));
        if (data[i] + data[i + 1] + data[i + 2] > 60) ++lit;
      }
      return { colours: colours.size, lit, samples: Math.floor(data.length / (4 * 97)) };
    });
    // The font the page ships (used where the machine has no NanumGothic of its own).
    const shippedFont = await page.evaluate(() =>
      new FontFace('ShippedFontCheck', 'url(NanumGothic.ttf)').load().then(() => 'ok', (e) => String(e)));
    check(shippedFont === 'ok', 'the browser accepts the shipped font (' + shippedFont + ')');
    check(picture.colours > 40 && picture.lit > picture.samples * 0.02,
      `the title is drawn (${picture.colours} colours, ${picture.lit} of ${picture.samples} samples lit)`);

    // 2. The stairwell was reached before (a record in the browser's storage, the first-start
    // notice seen): a new game starts the prologue, whose skip button and fade go to the
    // apartment.
    await page.evaluate((key) => localStorage.setItem(key, '{"Max_Stage":4,"Setting_Notice_Seen":1,"Stage":4}\n'), PREFS);
    await page.reload();
    await waitFor(page, 'the title again', () => window.StairwellPage && StairwellPage.frames > 5, 60000);
    const seeded = await state(page);
    check(seeded.prefs.Stage === 4 && seeded.prefs.Max_Stage === 4, 'reads the stored progress record');
    await tapObject(page, fingers, 'UI/Menu/NewGame');
    await waitFor(page, 'the prologue', () => StairwellPage.state().scene === 1);
    check(true, 'a tap on 새 게임 starts the prologue');
    await tapObject(page, fingers, 'UI/Skip');
    await waitFor(page, 'the apartment', () => StairwellPage.state().scene === 3, 20000).catch(() => null);
    const apartment = await state(page);
    check(apartment.scene === 3, 'a tap on the skip button leads into the apartment (' + apartment.sceneName + ')');
    check((await page.evaluate(() => StairwellPage.audioState())) === 'running', 'the first touch started the sound');

    // 3. Two fingers at once: one holds the walk button while the other taps the window.
    await tapObject(page, fingers, 'StageUI/Tutorial/Close');
    await sleep(300);
    const right = await locate(page, 'UI/Right');
    const before = (await locate(page, 'Player')).worldX;
    await fingers.press(1, right);
    await sleep(400);
    const window1 = await locate(page, 'Window');
    await fingers.press(2, window1);
    await sleep(80);
    const bothDown = (await locate(page, 'Player')).worldX;
    await fingers.lift(2);
    await sleep(400);
    const afterSecondLifted = (await locate(page, 'Player')).worldX;
    const popup = await locate(page, 'UI/PopUp/Text');
    await page.screenshot({ path: path.join(outFolder, 'apartment.png') });
    await fingers.lift(1);
    await sleep(300);
    const stopped1 = (await locate(page, 'Player')).worldX;
    await sleep(300);
    const stopped2 = (await locate(page, 'Player')).worldX;
    check(bothDown > before, `the held walk button walks her (${before.toFixed(2)} -> ${bothDown.toFixed(2)})`);
    check(afterSecondLifted > bothDown + 0.5,
      `she walks on after the second finger lifts (${bothDown.toFixed(2)} -> ${afterSecondLifted.toFixed(2)})`);
    check(popup && typeof popup.text === 'string' && popup.text.length > 0,
      'the second finger\'s tap on the window answered (' + (popup && popup.text) + ')');
    check(Math.abs(stopped2 - stopped1) < 1e-3, 'she stops when the first finger lifts');
    const sound = await page.evaluate(() => StairwellPage.audioCounts());
    check(sound.clips > 0 && sound.started > 0,
      `sound recipes play through Web Audio (${sound.clips} clips made, ${sound.started} voices sounded)`);

    // Keys: the arrow walks her; the back button (the browser's history) opens the pause window.
    await page.keyboard.down('ArrowLeft');
    await sleep(300);
    await page.keyboard.up('ArrowLeft');
    await sleep(100);
    const afterKey = (await locate(page, 'Player')).worldX;
    check(afterKey < stopped2 - 0.2, `the left arrow walks her back (${stopped2.toFixed(2)} -> ${afterKey.toFixed(2)})`);
    await page.evaluate(() => history.back());
    const paused = await waitFor(page, 'the pause window', () => {
      const where = StairwellPage.locate('UI/Options/Image');
      return where && where.active;
    }, 5000).catch(() => false);
    check(paused, 'the back button opens the pause window');
    if (paused) await tapObject(page, fingers, 'UI/Options/Image/Resume');

    // The frame time of the stage: the module's frame (engine step and drawing) and the
    // browser's frame interval, over two seconds.
    const timing = await page.evaluate(async () => {
      const module = [], draw = [], intervals = [];
      let last = performance.now();
      const until = last + 2000;
      while (performance.now() < until) {
        await new Promise((r) => requestAnimationFrame(r));
        const now = performance.now();
        intervals.push(now - last);
        last = now;
        const s = StairwellPage.state();
        module.push(s.frameMs);
        draw.push(s.drawMs);
      }
      const mean = (a) => a.reduce((s, v) => s + v, 0) / a.length;
      const sorted = module.slice().sort((a, b) => a - b);
      return { moduleMeanMs: mean(module), moduleP95Ms: sorted[Math.floor(sorted.length * 0.95)],
               drawMeanMs: mean(draw),
               intervalMeanMs: mean(intervals) };
    });
    figures.stageFrame = timing;

    // 4. The apartment saved its progress; it is read back after a reload.
    const saved = await page.evaluate((key) => localStorage.getItem(key), PREFS);
    check(/"Stage":3/.test(saved || '') && /"Max_Stage":4/.test(saved || ''), 'the apartment saved its progress: ' + (saved || '').trim());
    await page.reload();
    await waitFor(page, 'the title after the reload', () => window.StairwellPage && StairwellPage.frames > 2, 60000);
    const reloaded = await state(page);
    check(reloaded.prefs.Stage === 3 && reloaded.prefs.Max_Stage === 4, 'the progress record is read back after a reload');

    // 5. A damaged record is set aside, never overwritten, and read as empty.
    await page.evaluate((key) => localStorage.setItem(key, '{"Stage": 3,'), PREFS);
    await page.reload();
    await waitFor(page, 'the title with a damaged record', () => window.StairwellPage && StairwellPage.frames > 2, 60000);
    const damaged = await state(page);
    const aside = await page.evaluate((key) => localStorage.getItem(key + '.damaged-1'), PREFS);
    check(damaged.prefs.Stage === 0 && damaged.prefs.Max_Stage === 0, 'a damaged record reads as empty');
    check(aside === '{"Stage": 3,', 'the damaged record is kept aside');
    // A second damage takes the next name and keeps the first copy.
    await page.evaluate((key) => localStorage.setItem(key, '[]'), PREFS);
    await page.reload();
    await waitFor(page, 'the title with a second damaged record', () => window.StairwellPage && StairwellPage.frames > 2, 60000);
    const asides = await page.evaluate((key) =>
      [localStorage.getItem(key + '.damaged-1'), localStorage.getItem(key + '.damaged-2')], PREFS);
    check(asides[0] === '{"Stage": 3,' && asides[1] === '[]', 'a second damaged record is kept beside the first');

    // Links: the title's "다른 게임" opens the game's store page in a new tab (with no record, the
    // first-start notice is in front of the title and is read first).
    await tapObject(page, fingers, 'Notice/Ok');
    await sleep(300);
    const opened = new Promise((resolve) => browser.once('targetcreated', (t) => resolve(t.url())));
    await tapObject(page, fingers, 'UI/Menu/MoreGames');
    const link = await Promise.race([opened, sleep(5000).then(() => '')]);
    check(/^https:\/\/stairwell\.example\/store/.test(link), 'the store link opens in a new tab (' + link + ')');

    check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''));
  } finally {
    await browser.close();
    server.close();
  }
  figures.files = await pageSize(webFolder);
  figures.totalBytes = Object.values(figures.files).reduce((s, v) => s + v, 0);
  await writeFile(path.join(outFolder, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log('all checks passed');
}

main().catch((e) => { console.error(e); process.exit(1); });
