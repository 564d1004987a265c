// Reads the server's binary art (GET /api/art) into typed arrays without copying: a header, one
// fixed record per path in paint order, then every segment as six floats (anchor, in, out) in
// document points, y up. All numbers little-endian.

const MAGIC = 'VTA1';
const HEADER_BYTES = 24;   // magic, artVersion, page width, page height, path count, segment count
const RECORD_WORDS = 8;    // id, first segment, segment count, flags, fill, stroke, width, opacity
const SEGMENT_FLOATS = 6;

export const PathFlag = Object.freeze({
  closed: 1,
  filled: 2,
  stroked: 4,
  joinsPrevious: 8,  // a further subpath of the previous path's compound object
  evenOdd: 16,
});

export function readArt(buffer) {
  const view = new DataView(buffer);
  if (buffer.byteLength < HEADER_BYTES) throw new Error('art: truncated header');
  const magic = String.fromCharCode(...new Uint8Array(buffer, 0, 4));
  if (magic !== MAGIC) throw new Error(`art: unknown format ${JSON.stringify(magic)}`);
  const artVersion = view.getUint32(4, true);
  const width = view.getFloat32(8, true);
  const height = view.getFloat32(12, true);
  const pathCount = view.getUint32(16, true);
  const segmentCount = view.getUint32(20, true);
  const segmentsAt = HEADER_BYTES + pathCount * RECORD_WORDS * 4;
  if (buffer.byteLength !== segmentsAt + segmentCount * SEGMENT_FLOATS * 4) {
    throw new Error('art: size does not match its counts');
  }
  return {
    artVersion, width, height, pathCount, segmentCount,
    // Record words: as unsigned (ids, counts, flags), as bytes (RGBA colours), as floats.
    words: new Uint32Array(buffer, HEADER_BYTES, pathCount * RECORD_WORDS),
    bytes: new Uint8Array(buffer, HEADER_BYTES, pathCount * RECORD_WORDS * 4),
    floats: new Float32Array(buffer, HEADER_BYTES, pathCount * RECORD_WORDS),
    segments: new Float32Array(buffer, segmentsAt, segmentCount * SEGMENT_FLOATS),
  };
}

// The fields of path i, read on demand from the record arrays.
export function pathAt(art, i) {
  const w = i * RECORD_WORDS;
  const b = w * 4;
  return {
    id: art.words[w],
    first: art.words[w + 1],
    count: art.words[w + 2],
    flags: art.words[w + 3],
    fill: art.bytes.subarray(b + 16, b + 20),
    stroke: art.bytes.subarray(b + 20, b + 24),
    strokeWidth: art.floats[w + 6],
    opacity: art.floats[w + 7],
  };
}
