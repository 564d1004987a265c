// Reading the server's binary art: the layout, and refusing what does not fit it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readArt, pathAt, PathFlag } from '../../web/art_wire.js';

// Writes art as the server lays it out: header, 32-byte path records, 6 floats per segment.
function encode({ version, width, height, paths, segments }) {
  const buffer = new ArrayBuffer(24 + paths.length * 32 + segments.length * 24);
  const view = new DataView(buffer);
  [...'VTA1'].forEach((c, i) => view.setUint8(i, c.charCodeAt(0)));
  view.setUint32(4, version, true);
  view.setFloat32(8, width, true);
  view.setFloat32(12, height, true);
  view.setUint32(16, paths.length, true);
  view.setUint32(20, segments.length, true);
  paths.forEach((p, i) => {
    const o = 24 + i * 32;
    [p.id, p.first, p.count, p.flags].forEach((v, k) => view.setUint32(o + 4 * k, v, true));
    [...p.fill, ...p.stroke].forEach((v, k) => view.setUint8(o + 16 + k, v));
    view.setFloat32(o + 24, p.width, true);
    view.setFloat32(o + 28, p.opacity, true);
  });
  segments.flat().forEach((v, k) => view.setFloat32(24 + paths.length * 32 + 4 * k, v, true));
  return buffer;
}

const square = {
  version: 7, width: 612, height: 792,
  paths: [{ id: 42, first: 0, count: 2, flags: PathFlag.closed | PathFlag.filled,
            fill: [255, 128, 0, 255], stroke: [0, 0, 0, 0], width: 0, opacity: 0.5 },
          { id: 42, first: 2, count: 1, flags: PathFlag.joinsPrevious | PathFlag.stroked,
            fill: [0, 0, 0, 0], stroke: [1, 2, 3, 255], width: 1.5, opacity: 1 }],
  segments: [[10, 20, 10, 20, 10, 20], [30.25, 40, 31, 41, 29, 39], [1, 2, 3, 4, 5, 6]],
};

test('the header, each path record and the segments read back as written', () => {
  const art = readArt(encode(square));
  assert.deepEqual([art.artVersion, art.width, art.height, art.pathCount, art.segmentCount],
                   [7, 612, 792, 2, 3]);
  const first = pathAt(art, 0);
  assert.deepEqual([first.id, first.first, first.count, first.flags, [...first.fill],
                    first.opacity], [42, 0, 2, PathFlag.closed | PathFlag.filled,
                    [255, 128, 0, 255], 0.5]);
  const second = pathAt(art, 1);
  assert.deepEqual([second.first, second.count, [...second.stroke], second.strokeWidth],
                   [2, 1, [1, 2, 3, 255], 1.5]);
  assert.deepEqual([...art.segments.subarray(6, 12)], [30.25, 40, 31, 41, 29, 39]);
});

test('an empty document is a header alone', () => {
  const art = readArt(encode({ ...square, paths: [], segments: [] }));
  assert.equal(art.pathCount, 0);
  assert.equal(art.segments.length, 0);
});

test('art that is not in this layout is refused', () => {
  const good = encode(square);
  const wrongMagic = good.slice(0);
  new DataView(wrongMagic).setUint8(3, 0x32);
  const cases = [
    [good.slice(0, 20), /truncated header/],
    [wrongMagic, /unknown format/],
    [good.slice(0, good.byteLength - 4), /size does not match/],
    [(() => { const b = good.slice(0); new DataView(b).setUint32(16, 1e6, true); return b; })(),
     /size does not match/],
  ];
  for (const [buffer, error] of cases) assert.throws(() => readArt(buffer), error);
});
