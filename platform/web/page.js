// The page's half of the browser front end: the canvas the module draws on, the pictures it
// draws (sprites rasterised by the browser from the module's files, text set in the game's
// font), Web Audio, and the pointer, touch and key events handed to the module. The module
// calls these through EM_JS (platform/web/*.cpp); nothing here knows the game.
var StairwellPage = (function () {
  'use strict';
  var VIEW_W = 720, VIEW_H = 1280;
  var FONT = 'StairwellGothic, NanumGothic, sans-serif';
  var MAX_PICTURES = 512;

  var canvas = null, ctx = null;
  var view = { x: 0, y: 0, scale: 1, dpr: 1 };
  var sprites = [];   // by id: {path, image, state: 'loading'|'ready'|'broken', sizes: Map}
  var texts = [];     // by id: {lines, px, align, canvas, scale, w, h}
  var cachedPictures = 0;
  var sky = null;
  var measureCtx = null;

  function fit() {
    var dpr = window.devicePixelRatio || 1;
    var w = canvas.clientWidth, h = canvas.clientHeight;
    var pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== pw || canvas.height !== ph) { canvas.width = pw; canvas.height = ph; }
    var scale = Math.min(pw / VIEW_W, ph / VIEW_H);
    var changed = Math.abs(scale - view.scale) > 1e-3;
    view.scale = scale;
    view.x = (pw - VIEW_W * scale) / 2;
    view.y = (ph - VIEW_H * scale) / 2;
    view.dpr = dpr;
    if (changed) dropPictures();
  }

  function dropPictures() {
    sprites.forEach(function (s) { if (s) s.sizes = new Map(); });
    texts.forEach(function (t) { if (t) t.canvas = null; });
    cachedPictures = 0;
  }

  function css(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  // A picture tinted by the colour (multiplied, as the desktop's colour modulation); white
  // needs none. The last tint of each picture is kept with it: a tinted prop costs the work
  // once, not every frame.
  function tinted(picture, pw, ph, r, g, b, solidText) {
    if (r >= 1 && g >= 1 && b >= 1) return picture;
    var key = Math.round(r * 255) * 65536 + Math.round(g * 255) * 256 + Math.round(b * 255);
    if (picture.tintKey === key && picture.tint) return picture.tint;
    var c = picture.tint || document.createElement('canvas');
    c.width = pw;
    c.height = ph;
    var g2 = c.getContext('2d');
    g2.drawImage(picture, 0, 0, pw, ph);
    g2.globalCompositeOperation = solidText ? 'source-in' : 'multiply';
    g2.fillStyle = css(r, g, b, 1);
    g2.fillRect(0, 0, pw, ph);
    if (!solidText) {
      g2.globalCompositeOperation = 'destination-in';
      g2.drawImage(picture, 0, 0, pw, ph);
    }
    g2.globalCompositeOperation = 'source-over';
    picture.tint = c;
    picture.tintKey = key;
    return c;
  }

  function placeholder(x, y, w, h) {
    // Loud on purpose, as on the desktop: a missing sprite must be seen.
    ctx.fillStyle = '#ff00ff';
    ctx.fillRect(x, y, w, h);
    ctx.strokeStyle = '#000';
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.moveTo(x, y); ctx.lineTo(x + w, y + h);
    ctx.moveTo(x + w, y); ctx.lineTo(x, y + h);
    ctx.stroke();
  }

  function spritePicture(s, w, h) {
    var pw = Math.max(1, Math.min(4096, Math.round(w * view.scale)));
    var ph = Math.max(1, Math.min(4096, Math.round(h * view.scale)));
    var key = pw * 8192 + ph;
    var picture = s.sizes.get(key);
    if (picture) return picture;
    if (cachedPictures >= MAX_PICTURES) dropPictures();
    picture = document.createElement('canvas');
    picture.width = pw;
    picture.height = ph;
    picture.getContext('2d').drawImage(s.image, 0, 0, pw, ph);
    s.sizes.set(key, picture);
    ++cachedPictures;
    return picture;
  }

  function textPicture(t) {
    if (t.canvas && t.scale === view.scale) return t.canvas;
    var px = t.px * view.scale;
    var c = document.createElement('canvas');
    var g = c.getContext('2d');
    g.font = px + 'px ' + FONT;
    var widths = t.lines.map(function (line) { return g.measureText(line).width; });
    var lineH = Math.ceil(lineSkip(px));
    c.width = Math.max(1, Math.ceil(Math.max.apply(null, widths.concat([1]))));
    c.height = Math.max(1, lineH * t.lines.length);
    g.font = px + 'px ' + FONT;
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    var ascent = px * 0.92;
    t.lines.forEach(function (line, i) {
      var x = t.align === 0 ? 0 : t.align === 2 ? c.width - widths[i] : (c.width - widths[i]) / 2;
      g.fillText(line, x, i * lineH + ascent + (lineH - px * 1.15) / 2);
    });
    t.canvas = c;
    t.scale = view.scale;
    t.w = c.width / view.scale;
    t.h = c.height / view.scale;
    return c;
  }

  // The font's line distance: NanumGothic's is about 1.15 em.
  function lineSkip(px) { return px * 1.15; }

  function readFile(path) {
    try { return Module.FS.readFile(path); } catch (e) { return null; }
  }

  var audio = {
    context: null, master: null, volume: 1, clips: [], voices: new Map(), unlocked: false, started: 0,
  };

  function audioUnlock() {
    if (audio.unlocked) return;
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    try {
      audio.context = audio.context || new AC();
      audio.master = audio.master || audio.context.createGain();
      audio.master.gain.value = audio.volume;
      audio.master.connect(audio.context.destination);
      audio.context.resume();
      audio.unlocked = true;
      // Loops asked for before the first touch start now (the title's drone).
      audio.voices.forEach(function (v, source) { if (v.loop && !v.node) startVoice(source, v); });
    } catch (e) { console.warn('no Web Audio: ' + e); }
  }

  function clipBuffer(clip) {
    if (!clip.buffer) {
      clip.buffer = audio.context.createBuffer(1, clip.samples.length, clip.rate);
      clip.buffer.getChannelData(0).set(clip.samples);
    }
    return clip.buffer;
  }

  function startVoice(source, v) {
    var clip = audio.clips[v.clip];
    if (!clip || !audio.unlocked) return;
    var node = audio.context.createBufferSource();
    node.buffer = clipBuffer(clip);
    node.loop = v.loop;
    var gain = audio.context.createGain();
    gain.gain.value = v.volume;
    node.connect(gain);
    gain.connect(audio.master);
    node.start();
    ++audio.started;
    v.node = node;
    v.gain = gain;
  }

  function stopVoice(source) {
    var v = audio.voices.get(source);
    if (!v) return;
    if (v.node) { try { v.node.stop(); } catch (e) { } v.node.disconnect(); }
    audio.voices.delete(source);
  }

  var keyNames = {
    ArrowLeft: 'left', a: 'left', A: 'left', ArrowRight: 'right', d: 'right', D: 'right',
    ArrowUp: 'up', w: 'up', W: 'up', ArrowDown: 'down', s: 'down', S: 'down', ' ': 'space',
    Tab: 'tab', Enter: 'enter', Escape: 'back', GoBack: 'back', BrowserBack: 'back',
  };

  var slots = new Map();  // browser pointer id -> engine pointer
  var typing = false;
  var textBox = null;
  var firstTouch = true;

  function viewPoint(e) {
    var r = canvas.getBoundingClientRect();
    var px = (e.clientX - r.left) * view.dpr, py = (e.clientY - r.top) * view.dpr;
    return [(px - view.x) / view.scale, (py - view.y) / view.scale];
  }

  function freeSlot(e) {
    if (e.pointerType === 'mouse') return 0;
    var used = new Set(slots.values());
    for (var i = 0; i < 10; ++i) if (!used.has(i)) return i;
    return -1;
  }

  function onPointer(kind, e) {
    var p = viewPoint(e);
    var slot = slots.get(e.pointerId);
    if (kind === 1) {
      audioUnlock();
      if (e.pointerType === 'touch' && firstTouch) {
        firstTouch = false;
        goFullscreen();
      }
      if (slot === undefined) {
        slot = freeSlot(e);
        if (slot < 0) return;
        slots.set(e.pointerId, slot);
      }
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { }
    }
    if (slot === undefined) {
      if (e.pointerType !== 'mouse') return;
      slot = 0;  // the mouse moves without a button held
    }
    Module._sw_pointer(kind, slot, p[0], p[1]);
    if (kind === 2) slots.delete(e.pointerId);
    e.preventDefault();
  }

  function goFullscreen() {
    var el = document.documentElement;
    if (document.fullscreenElement || !el.requestFullscreen) return;
    el.requestFullscreen({ navigationUI: 'hide' }).catch(function () { });
  }

  function sendKey(name, down) {
    Module.ccall('sw_key', null, ['string', 'number'], [name, down ? 1 : 0]);
  }

  function onKey(e, down) {
    audioUnlock();
    if (typing) {
      if (down && e.key === 'Backspace' && !e.isComposing) { Module._sw_backspace(); e.preventDefault(); }
      if (e.key !== 'Enter' && e.key !== 'Escape' && e.key !== 'Tab') return;
    }
    var name = keyNames[e.key];
    if (!name) return;
    e.preventDefault();
    if (e.repeat) return;
    sendKey(name, down);
  }

  function listen() {
    canvas.addEventListener('pointerdown', function (e) { onPointer(1, e); });
    canvas.addEventListener('pointermove', function (e) { onPointer(0, e); });
    canvas.addEventListener('pointerup', function (e) { onPointer(2, e); });
    canvas.addEventListener('pointercancel', function (e) { onPointer(2, e); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) { onKey(e, true); });
    window.addEventListener('keyup', function (e) { onKey(e, false); });
    window.addEventListener('resize', fit);
    // The phone's back button walks the history: it is the game's back key instead.
    history.pushState({ stairwell: true }, '');
    window.addEventListener('popstate', function () {
      sendKey('back', true);
      sendKey('back', false);
      history.pushState({ stairwell: true }, '');
    });
    // A hidden page gets no frames, so the game stands still: its sound waits with it.
    document.addEventListener('visibilitychange', function () {
      var visible = document.visibilityState === 'visible';
      if (audio.context && audio.unlocked) (visible ? audio.context.resume() : audio.context.suspend()).catch(function () { });
      if (visible && page.wakeWanted) page.keepScreenOn();
    });
    // Typing into an input field of the game goes through a hidden text box, so that phones
    // show their keyboard and input methods compose as they do in any page.
    textBox = document.getElementById('typing');
    if (textBox) {
      textBox.addEventListener('input', function (e) {
        if (e.isComposing) {
          Module.ccall('sw_composition', null, ['string'], [textBox.value]);
          return;
        }
        if (textBox.value) Module.ccall('sw_text', null, ['string'], [textBox.value]);
        textBox.value = '';
      });
      textBox.addEventListener('compositionend', function () {
        if (textBox.value) Module.ccall('sw_text', null, ['string'], [textBox.value]);
        textBox.value = '';
      });
    }
  }

  var page = {
    wakeWanted: false,
    wakeLock: null,
    log: [],
    frames: 0,
    frameMs: [],
    firstFrameAt: 0,

    start: function () {
      canvas = document.getElementById('screen');
      ctx = canvas.getContext('2d');
      measureCtx = document.createElement('canvas').getContext('2d');
      fit();
      listen();
    },

    beginFrame: function () {
      fit();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.setTransform(view.scale, 0, 0, view.scale, view.x, view.y);
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, 0, VIEW_W, VIEW_H);
      ctx.clip();
      ctx.imageSmoothingEnabled = true;
    },

    endFrame: function () {
      ctx.restore();
      if (!page.firstFrameAt) {
        page.firstFrameAt = performance.now();
        document.body.classList.add('running');
      }
      ++page.frames;
    },

    fill: function (x, y, w, h, r, g, b, a) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = css(r, g, b, a);
      ctx.fillRect(x, y, w, h);
    },

    outline: function (x, y, w, h, r, g, b) {
      ctx.globalAlpha = 1;
      ctx.strokeStyle = css(r, g, b, 1);
      ctx.lineWidth = 1;
      ctx.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
    },

    sprite: function (id, path) {
      var s = { path: path, image: null, state: 'loading', sizes: new Map() };
      sprites[id] = s;
      var bytes = readFile('/game/assets/' + path);
      if (!bytes) { s.state = 'broken'; return; }
      var url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
      var image = new Image();
      image.onload = function () { s.image = image; s.state = 'ready'; };
      image.onerror = function () { s.state = 'broken'; URL.revokeObjectURL(url); };
      image.src = url;
    },

    // 1: drawn, 0: still loading (nothing drawn), -1: cannot be drawn (placeholder drawn).
    drawSprite: function (id, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
      var s = sprites[id];
      if (!s || s.state === 'broken') { placeholder(x, y, w, h); return -1; }
      if (s.state !== 'ready') return 0;
      var picture = spritePicture(s, w, h);
      ctx.globalAlpha = a;
      var source = tinted(picture, picture.width, picture.height, r, g, b, false);
      if (!angle && !flipX && !flipY) {
        ctx.drawImage(source, 0, 0, picture.width, picture.height, x, y, w, h);
      } else {
        ctx.save();
        ctx.translate(x + w / 2, y + h / 2);
        if (angle) ctx.rotate(angle * Math.PI / 180);
        ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
        ctx.drawImage(source, 0, 0, picture.width, picture.height, -w / 2, -h / 2, w, h);
        ctx.restore();
      }
      ctx.globalAlpha = 1;
      return 1;
    },

    spriteReady: function (id) {
      var s = sprites[id];
      return s && s.state !== 'loading';
    },

    measure: function (text, px) {
      measureCtx.font = px + 'px ' + FONT;
      return measureCtx.measureText(text).width;
    },

    makeText: function (id, joined, px, align) {
      texts[id] = { lines: joined.split('\n'), px: px, align: align, canvas: null, scale: 0, w: 0, h: 0 };
      textPicture(texts[id]);
      return texts[id];
    },

    forgetTexts: function () { texts = []; },

    // Sprites asked for that have not loaded (or failed) yet.
    spritesLoading: function () {
      return sprites.filter(function (s) { return s && s.state === 'loading'; }).length;
    },

    textSize: function (id, which) {
      var t = texts[id];
      if (!t) return 0;
      textPicture(t);
      return which ? t.h : t.w;
    },

    // Draws text picture ID at (x, y) in view pixels, W wide (less than the picture: the end
    // of it, for an input field that shows where its caret is).
    drawText: function (id, x, y, w, angle, r, g, b, a) {
      var t = texts[id];
      if (!t) return;
      var picture = textPicture(t);
      var source = tinted(picture, picture.width, picture.height, r, g, b, true);
      var hiddenPx = Math.max(0, (t.w - w) * view.scale);
      var shownPx = Math.max(1, picture.width - hiddenPx);
      ctx.globalAlpha = a;
      if (!angle) {
        ctx.drawImage(source, hiddenPx, 0, shownPx, picture.height, x, y, shownPx / view.scale, t.h);
      } else {
        ctx.save();
        ctx.translate(x + t.w / 2, y + t.h / 2);
        ctx.rotate(angle * Math.PI / 180);
        ctx.drawImage(source, 0, 0, picture.width, picture.height, -t.w / 2, -t.h / 2, t.w, t.h);
        ctx.restore();
      }
      ctx.globalAlpha = 1;
    },

    // The sky: ROWS colours from top to bottom, stretched over the view.
    setSky: function (rgb, rows) {
      if (!sky) { sky = document.createElement('canvas'); sky.width = 1; }
      sky.height = rows;
      var g = sky.getContext('2d');
      var image = g.createImageData(1, rows);
      for (var i = 0; i < rows; ++i) {
        image.data[i * 4] = Math.round(rgb[i * 3] * 255);
        image.data[i * 4 + 1] = Math.round(rgb[i * 3 + 1] * 255);
        image.data[i * 4 + 2] = Math.round(rgb[i * 3 + 2] * 255);
        image.data[i * 4 + 3] = 255;
      }
      g.putImageData(image, 0, 0);
    },

    drawSky: function () {
      if (!sky) return;
      ctx.globalAlpha = 1;
      ctx.drawImage(sky, 0, 0, 1, sky.height, 0, 0, VIEW_W, VIEW_H);
    },

    clip: function (id, samples, rate) {
      audio.clips[id] = { samples: samples, rate: rate, buffer: null };
    },

    play: function (source, clip, volume, loop) {
      stopVoice(source);
      var c = audio.clips[clip];
      var v = { clip: clip, volume: volume, loop: !!loop, node: null, gain: null,
                endsAt: performance.now() + (c ? c.samples.length / c.rate * 1000 : 0) };
      audio.voices.set(source, v);
      startVoice(source, v);
    },

    stop: function (source) { stopVoice(source); },

    playing: function (source) {
      var v = audio.voices.get(source);
      return !!v && (v.loop || performance.now() < v.endsAt);
    },

    setVolume: function (source, volume) {
      var v = audio.voices.get(source);
      if (!v) return;
      v.volume = volume;
      if (v.gain) v.gain.gain.value = volume;
    },

    setListenerVolume: function (volume) {
      audio.volume = volume;
      if (audio.master) audio.master.gain.value = volume;
    },

    // A scene ends: its loops stop; one-shots ring out.
    stopLoops: function () {
      Array.from(audio.voices.keys()).forEach(function (source) {
        var v = audio.voices.get(source);
        if (v.loop) stopVoice(source);
        else audio.voices.delete(source);
      });
    },

    audioState: function () { return audio.context ? audio.context.state : 'none'; },
    // How many clips the module handed over, and how many voices have sounded.
    audioCounts: function () { return { clips: audio.clips.filter(Boolean).length, started: audio.started }; },

    keepScreenOn: function () {
      page.wakeWanted = true;
      if (!navigator.wakeLock || page.wakeLock) return;
      navigator.wakeLock.request('screen').then(function (lock) {
        page.wakeLock = lock;
        lock.addEventListener('release', function () { page.wakeLock = null; });
      }).catch(function () { });
    },

    openLink: function (address) {
      // The module checked it already; a page never opens anything but http and https.
      if (!/^https?:\/\//i.test(address)) return;
      window.open(address, '_blank', 'noopener');
    },

    quit: function () {
      page.quitAsked = true;
      document.body.classList.add('ended');
    },

    typingAt: function (on, x, y, w, h) {
      typing = !!on;
      if (!textBox) return;
      if (!on) { textBox.blur(); textBox.value = ''; return; }
      var r = canvas.getBoundingClientRect();
      textBox.style.left = (r.left + (view.x + x * view.scale) / view.dpr) + 'px';
      textBox.style.top = (r.top + (view.y + y * view.scale) / view.dpr) + 'px';
      textBox.style.width = Math.max(1, w * view.scale / view.dpr) + 'px';
      textBox.style.height = Math.max(1, h * view.scale / view.dpr) + 'px';
      textBox.focus({ preventScroll: true });
    },

    addLog: function (line, isError) {
      page.log.push((isError ? 'error: ' : '') + line);
      if (page.log.length > 2000) page.log.splice(0, 1000);
      (isError ? console.error : console.log)('stairwell: ' + line);
    },

    // The preference record lives under one key of the browser's storage.
    storageGet: function (key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    storageSet: function (key, value) {
      try { window.localStorage.setItem(key, value); return true; } catch (e) { return false; }
    },
    storageKeys: function (prefix) {
      var keys = [];
      try {
        for (var i = 0; i < window.localStorage.length; ++i) {
          var k = window.localStorage.key(i);
          if (k.indexOf(prefix) === 0) keys.push(k);
        }
      } catch (e) { }
      return keys;
    },

    // For tests and the curious: the module's state as JSON.
    state: function () { return JSON.parse(Module.ccall('sw_state', 'string', [], [])); },
    // Where the object at PATH is on the page, in CSS pixels, or null.
    locate: function (path) {
      var at = JSON.parse(Module.ccall('sw_locate', 'string', ['string'], [path]));
      if (at.x === undefined) return null;
      var r = canvas.getBoundingClientRect();
      return { x: r.left + (view.x + at.x * view.scale) / view.dpr,
               y: r.top + (view.y + at.y * view.scale) / view.dpr, active: at.active,
               worldX: at.worldX, worldY: at.worldY, text: at.text };
    },
    viewRect: function () {
      var r = canvas.getBoundingClientRect();
      return { x: r.left + view.x / view.dpr, y: r.top + view.y / view.dpr,
               width: VIEW_W * view.scale / view.dpr, height: VIEW_H * view.scale / view.dpr };
    },
  };
  return page;
})();
window.StairwellPage = StairwellPage;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () { StairwellPage.start(); });
