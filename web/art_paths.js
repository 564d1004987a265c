// Turns decoded art into drawable objects: one Path2D per object in document points (a compound
// object's subpaths joined into one), its paint, its object id and its bounds. Built once per
// art version; panning and zooming only change the canvas transform.

import { PathFlag, pathAt } from './art_wire.js';

const css = (rgba) => `rgba(${rgba[0]},${rgba[1]},${rgba[2]},${(rgba[3] / 255).toFixed(4)})`;

export function buildDrawables(art) {
  const drawables = [];
  let current = null;
  const s = art.segments;
  for (let i = 0; i < art.pathCount; ++i) {
    const p = pathAt(art, i);
    // A path with neither fill nor stroke paints nothing (a sketch copy of weight 0); the
    // members of a compound path carry its paint.
    if (!(p.flags & (PathFlag.filled | PathFlag.stroked))) {
      current = null;
      continue;
    }
    if (!(p.flags & PathFlag.joinsPrevious) || !current) {
      current = {
        id: p.id,
        path: new Path2D(),
        fill: p.flags & PathFlag.filled ? css(p.fill) : null,
        stroke: p.flags & PathFlag.stroked && p.strokeWidth > 0 ? css(p.stroke) : null,
        strokeWidth: p.strokeWidth,
        opacity: p.opacity,
        fillRule: p.flags & PathFlag.evenOdd ? 'evenodd' : 'nonzero',
        bounds: [Infinity, Infinity, -Infinity, -Infinity],
      };
      drawables.push(current);
    }
    appendSubpath(current, s, p.first, p.count, p.flags & PathFlag.closed);
  }
  return drawables;
}

// Segment k: anchor (x, y), in-handle, out-handle at s[6k .. 6k+5]. A curve runs from one
// anchor's out-handle to the next anchor's in-handle; equal handles make a straight line.
function appendSubpath(d, s, first, count, closed) {
  if (count === 0) return;
  const path = d.path;
  const b = d.bounds;
  let o = first * 6;
  path.moveTo(s[o], s[o + 1]);
  for (let k = 1; k <= count; ++k) {
    if (k === count && !closed) break;
    const prev = o;
    o = (first + (k % count)) * 6;
    const ox = s[prev + 4], oy = s[prev + 5], ix = s[o + 2], iy = s[o + 3];
    const x = s[o], y = s[o + 1];
    if (ox === s[prev] && oy === s[prev + 1] && ix === x && iy === y) path.lineTo(x, y);
    else path.bezierCurveTo(ox, oy, ix, iy, x, y);
  }
  if (closed) path.closePath();
  // The control polygon contains the curve: bounds good enough for a selection frame.
  for (let k = first * 6, end = (first + count) * 6; k < end; k += 2) {
    const x = s[k], y = s[k + 1];
    if (x < b[0]) b[0] = x;
    if (y < b[1]) b[1] = y;
    if (x > b[2]) b[2] = x;
    if (y > b[3]) b[3] = y;
  }
}
