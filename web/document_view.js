// The document on the left: the page outline and the art drawn on a canvas, zoom to fit, wheel
// zoom about the pointer, drag to pan, click and shift-click to select objects. The art is
// fetched when the state's art version moves on and drawn from Path2D objects built once per
// version; a finished drawing is announced with a "studio:drawn" event (the benchmark's clock).

import { readArt } from './art_wire.js';
import { buildDrawables } from './art_paths.js';

const MARGIN = 24;          // CSS pixels around the page when zoomed to fit
const CLICK_SLOP = 4;       // CSS pixels a press may move and still be a click
const HIT_TOLERANCE = 3;    // CSS pixels around a stroke that still hit it

export function createDocumentView(canvas, { client, onSelect, onError }) {
  const ctx = canvas.getContext('2d');
  let page = { width: 612, height: 792 };
  let drawables = [];
  let selection = new Set();
  let view = null;              // {scale, tx, ty}: X = x * scale + tx, Y = ty - y * scale
  let shownVersion = -1;
  let wantedVersion = -1;
  let frame = 0;

  // --- geometry --------------------------------------------------------------------------
  function size() {
    const ratio = window.devicePixelRatio || 1;
    const w = canvas.clientWidth, h = canvas.clientHeight;
    if (canvas.width !== Math.round(w * ratio) || canvas.height !== Math.round(h * ratio)) {
      canvas.width = Math.round(w * ratio);
      canvas.height = Math.round(h * ratio);
    }
    return { w, h, ratio };
  }

  function fit() {
    const { w, h } = size();
    const scale = Math.max(0.01, Math.min((w - 2 * MARGIN) / page.width,
                                          (h - 2 * MARGIN) / page.height));
    view = { scale, tx: (w - page.width * scale) / 2, ty: (h + page.height * scale) / 2 };
  }

  function toDocument(clientX, clientY) {
    if (!view) fit();
    const r = canvas.getBoundingClientRect();
    return { x: (clientX - r.left - view.tx) / view.scale,
             y: (view.ty - (clientY - r.top)) / view.scale };
  }

  function documentTransform(ratio) {
    ctx.setTransform(view.scale * ratio, 0, 0, -view.scale * ratio, view.tx * ratio,
                     view.ty * ratio);
  }

  // --- drawing -----------------------------------------------------------------------------
  function draw() {
    frame = 0;
    const { w, h, ratio } = size();
    if (!view) fit();
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#d9d9d9';
    ctx.fillRect(0, 0, w, h);
    documentTransform(ratio);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, page.width, page.height);
    ctx.lineWidth = 1 / view.scale;
    ctx.strokeStyle = '#555';
    ctx.strokeRect(0, 0, page.width, page.height);
    ctx.lineJoin = 'miter';
    ctx.miterLimit = 4;  // as the SVG the host writes
    // Paint settings are set only when they change, which spares parsing a colour again for
    // each of thousands of objects painted alike.
    let alpha = 1, fill = '', stroke = '', width = -1;
    for (const d of drawables) {
      if (d.opacity !== alpha) ctx.globalAlpha = alpha = d.opacity;
      if (d.fill) {
        if (d.fill !== fill) ctx.fillStyle = fill = d.fill;
        ctx.fill(d.path, d.fillRule);
      }
      if (d.stroke) {
        if (d.stroke !== stroke) ctx.strokeStyle = stroke = d.stroke;
        if (d.strokeWidth !== width) ctx.lineWidth = width = d.strokeWidth;
        ctx.stroke(d.path);
      }
    }
    ctx.globalAlpha = 1;
    drawSelection();
    canvas.dataset.view = `${view.scale},${view.tx},${view.ty}`;
  }

  // One frame around each selected object (all its paths).
  function drawSelection() {
    if (!selection.size) return;
    const frames = new Map();
    for (const d of drawables) {
      if (!selection.has(d.id) || !Number.isFinite(d.bounds[0])) continue;
      const f = frames.get(d.id) ?? [Infinity, Infinity, -Infinity, -Infinity];
      frames.set(d.id, [Math.min(f[0], d.bounds[0]), Math.min(f[1], d.bounds[1]),
                        Math.max(f[2], d.bounds[2]), Math.max(f[3], d.bounds[3])]);
    }
    ctx.strokeStyle = '#1a73e8';
    ctx.lineWidth = 1.5 / view.scale;
    ctx.setLineDash([4 / view.scale, 3 / view.scale]);
    for (const [x0, y0, x1, y1] of frames.values()) ctx.strokeRect(x0, y0, x1 - x0, y1 - y0);
    ctx.setLineDash([]);
  }

  const redraw = () => {
    if (!frame) frame = requestAnimationFrame(draw);
  };

  // --- art ---------------------------------------------------------------------------------
  // The art is fetched when the state names a newer version than the one on screen, and also
  // right after a dialog gesture is sent (expectArt): the server answers requests in the order
  // they reach its session, so that fetch brings the gesture's preview one round trip sooner.
  // Art no newer than what is shown is dropped.
  let fetching = false;
  let speculate = false;

  function present(art, fetchMs) {
    const t0 = performance.now();
    drawables = buildDrawables(art);
    const t1 = performance.now();
    draw();
    const t2 = performance.now();
    shownVersion = art.artVersion;
    canvas.dataset.paths = String(art.pathCount);
    canvas.dataset.artVersion = String(art.artVersion);
    canvas.dispatchEvent(new CustomEvent('studio:drawn', {
      bubbles: true,
      detail: { artVersion: art.artVersion, paths: art.pathCount, fetchMs, buildMs: t1 - t0,
                drawMs: t2 - t1 },
    }));
  }

  async function fetchArt() {
    fetching = true;
    try {
      do {
        speculate = false;
        const t0 = performance.now();
        const art = readArt(await client.art());
        if (art.artVersion > shownVersion) present(art, performance.now() - t0);
      } while (shownVersion < wantedVersion || speculate);
    } catch (error) {
      onError(`The document could not be drawn: ${error.message}`);
      shownVersion = Math.max(shownVersion, wantedVersion);
    } finally {
      fetching = false;
    }
  }

  function expectArt() {
    speculate = true;
    if (!fetching) fetchArt();
  }

  function show(state) {
    const samePage = state.page.width === page.width && state.page.height === page.height;
    page = state.page;
    if (!samePage) view = null;
    selection = new Set(state.selection);
    wantedVersion = state.artVersion;
    if (shownVersion < wantedVersion && !fetching) fetchArt();
    else redraw();
  }

  // --- selection ---------------------------------------------------------------------------
  function hit(clientX, clientY) {
    const { ratio } = size();
    const r = canvas.getBoundingClientRect();
    const px = (clientX - r.left) * ratio, py = (clientY - r.top) * ratio;
    documentTransform(ratio);
    for (let i = drawables.length - 1; i >= 0; --i) {
      const d = drawables[i];
      if (d.fill && ctx.isPointInPath(d.path, px, py, d.fillRule)) return d.id;
      if (d.stroke) {
        ctx.lineWidth = Math.max(d.strokeWidth, (2 * HIT_TOLERANCE) / view.scale);
        if (ctx.isPointInStroke(d.path, px, py)) return d.id;
      }
    }
    return null;
  }

  // The frame shows at once, and a quick shift-click extends it before the server answers;
  // the server's next state has the last word.
  function select(id, extend) {
    const next = new Set(extend ? selection : []);
    if (id !== null) {
      if (extend && next.has(id)) next.delete(id);
      else next.add(id);
    }
    selection = next;
    redraw();
    onSelect([...next]);
  }

  // --- gestures ----------------------------------------------------------------------------
  let press = null;
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    if (!view) fit();
    canvas.setPointerCapture(event.pointerId);
    press = { x: event.clientX, y: event.clientY, tx: view.tx, ty: view.ty, moved: false };
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!press) return;
    const dx = event.clientX - press.x, dy = event.clientY - press.y;
    if (!press.moved && Math.hypot(dx, dy) < CLICK_SLOP) return;
    press.moved = true;
    view.tx = press.tx + dx;
    view.ty = press.ty + dy;
    redraw();
  });
  canvas.addEventListener('pointerup', (event) => {
    if (press && !press.moved) select(hit(event.clientX, event.clientY), event.shiftKey);
    press = null;
  });
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    if (!view) fit();
    const r = canvas.getBoundingClientRect();
    const cx = event.clientX - r.left, cy = event.clientY - r.top;
    const factor = Math.exp(-event.deltaY * 0.0015);
    const scale = Math.min(200, Math.max(0.01, view.scale * factor));
    const k = scale / view.scale;
    view = { scale, tx: cx - (cx - view.tx) * k, ty: cy - (cy - view.ty) * k };
    redraw();
  }, { passive: false });
  canvas.addEventListener('dblclick', () => {
    fit();
    redraw();
  });
  new ResizeObserver(() => {
    fit();
    redraw();
  }).observe(canvas);

  return { show, expectArt, toDocument };
}
