#!/usr/bin/env node
// Draws a raster file (2400 x 1600 bytes, row 1 at the top) or the 16-colour
// bitmap WORLDMAP24.BMP as a PNG picture for inspection: value 1 (or palette
// index 11) dark grey, everything else white, with a 30-degree graticule
// in light blue.
//
// Usage: node raster_png.js INPUT(.BIN|.BMP) OUTPUT.png [scale-divisor]
'use strict';

const fs = require('fs');
const zlib = require('zlib');

const NCOL = 2400, NROW = 1600;

function readCells(file) {
  const buf = fs.readFileSync(file);
  if (file.toUpperCase().endsWith('.BMP')) {
    const cells = new Uint8Array(NCOL * NROW);
    let p = 118;
    for (let r = NROW; r >= 1; r--)
      for (let c = 0; c < NCOL; c += 2, p++) {
        const v = buf[p];
        cells[(r - 1) * NCOL + c] = (v >> 4) === 11 ? 1 : 0;
        cells[(r - 1) * NCOL + c + 1] = (v & 15) === 11 ? 1 : 0;
      }
    return cells;
  }
  if (buf.length !== NCOL * NROW) throw new Error(`${file}: ${buf.length} bytes, not ${NCOL * NROW}`);
  return buf;
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4), crc = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}

function png(cells, div) {
  const w = NCOL / div, h = NROW / div;
  const raw = Buffer.alloc(h * (1 + 3 * w));
  for (let y = 0; y < h; y++) {
    raw[y * (1 + 3 * w)] = 0;
    for (let x = 0; x < w; x++) {
      let land = 0;  // share of land cells in the block
      for (let dy = 0; dy < div; dy++)
        for (let dx = 0; dx < div; dx++) land += cells[(y * div + dy) * NCOL + x * div + dx] === 1;
      const g = Math.round(255 - 175 * land / (div * div));
      let rgb = [g, g, g];
      const lon = (x * div) * 0.15, lat = (y * div) * 0.1125;
      if (land === 0 && (Math.abs(lon % 30) < 0.15 * div || Math.abs(lat % 30) < 0.1125 * div))
        rgb = [190, 210, 255];
      Buffer.from(rgb).copy(raw, y * (1 + 3 * w) + 1 + 3 * x);
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8;
  ihdr[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

const [input, output, divArg] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node raster_png.js INPUT(.BIN|.BMP) OUTPUT.png [divisor]');
  process.exit(2);
}
fs.writeFileSync(output, png(readCells(input), Number(divArg || 2)));
