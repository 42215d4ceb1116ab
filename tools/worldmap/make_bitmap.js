#!/usr/bin/env node
// Rasterises the Natural Earth land polygons (npm package world-atlas,
// 1:50m land) into the 16-colour bitmap WORLDMAP24.BMP that READBMP turns
// into the raster file WORLDMAP_2.BIN (renamed WORLDMAP.BIN).
//
// Grid: 2400 columns x 1600 rows, column 1 starting at 180 degrees west,
// 0.15 degrees wide, going east; row 1 starting at 90 degrees north, 0.1125
// degrees high, going south. A cell is land when its centre lies inside the
// land (even-odd rule over all rings, so lakes cut out of the land polygons
// stay sea). Palette index 11 = land, 8 = sea.
//
// Rings that cross the antimeridian are unwrapped into one continuous ring
// and drawn three times, shifted by -360, 0 and +360 degrees; a ring that
// goes once around a pole (Antarctica) is closed along that pole.
//
// Usage: node make_bitmap.js [output.bmp]   (default WORLDMAP24.BMP)
'use strict';

const fs = require('fs');
const topojson = require('topojson-client');
const world = require('world-atlas/land-50m.json');

const NCOL = 2400, NROW = 1600;
const DLON = 0.15, DLAT = 0.1125;  // degrees per column and per row
const LAND = 11, SEA = 8;           // palette indices

// All rings of the land geometry, each as an array of [lon, lat].
function landRings() {
  const land = topojson.feature(world, world.objects.land);
  const features = land.type === 'FeatureCollection' ? land.features : [land];
  const rings = [];
  for (const f of features) {
    const g = f.geometry;
    const polygons = g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
    for (const p of polygons) for (const r of p) rings.push(r);
  }
  return rings;
}

// Unwraps a ring so that consecutive longitudes differ by less than 180
// degrees; a ring whose longitude then grows or shrinks by 360 goes around
// a pole and is closed along it. Returns the ring as [lon, lat] pairs.
function unwrapRing(ring) {
  const out = [];
  let offset = 0;
  for (let i = 0; i < ring.length; i++) {
    let [lon, lat] = ring[i];
    if (i > 0) {
      const prev = ring[i - 1][0];
      if (lon - prev > 180) offset -= 360;
      else if (prev - lon > 180) offset += 360;
    }
    out.push([lon + offset, lat]);
  }
  if (offset !== 0) {
    const meanLat = out.reduce((s, p) => s + p[1], 0) / out.length;
    const pole = meanLat < 0 ? -90 : 90;
    const last = out[out.length - 1], first = out[0];
    out.push([last[0], pole], [first[0], pole], first);
  }
  return out;
}

// Even-odd fill: for each row the longitudes where the ring edges cross the
// row's centre latitude; a cell is inside when an odd number of crossings
// lies west of its centre.
function rasterise(rings) {
  const crossings = Array.from({length: NROW}, () => []);
  for (const raw of rings) {
    const ring = unwrapRing(raw);
    for (const shift of [-360, 0, 360]) {
      for (let i = 1; i < ring.length; i++) {
        const [x1, y1] = ring[i - 1], [x2, y2] = ring[i];
        if (y1 === y2) continue;
        const lo = Math.min(y1, y2), hi = Math.max(y1, y2);
        // rows whose centre latitude lies in [lo, hi): half-open so that a
        // vertex on a centre line is counted once.
        const rFirst = Math.max(1, Math.ceil((90 - hi) / DLAT + 0.5));
        const rLast = Math.min(NROW, Math.floor((90 - lo) / DLAT + 0.5));
        for (let r = rFirst; r <= rLast; r++) {
          const lat = 90 - (r - 0.5) * DLAT;
          if (!(lat >= lo && lat < hi)) continue;
          const x = x1 + (x2 - x1) * (lat - y1) / (y2 - y1) + shift;
          crossings[r - 1].push(x);
        }
      }
    }
  }
  const cells = new Uint8Array(NCOL * NROW).fill(SEA);
  for (let r = 1; r <= NROW; r++) {
    const xs = crossings[r - 1].sort((a, b) => a - b);
    let k = 0, inside = false;
    for (let c = 1; c <= NCOL; c++) {
      const lon = -180 + (c - 0.5) * DLON;
      while (k < xs.length && xs[k] < lon) { inside = !inside; k++; }
      if (inside) cells[(r - 1) * NCOL + (c - 1)] = LAND;
    }
  }
  return cells;
}

// The standard 16-colour palette (blue, green, red, reserved).
const PALETTE = [
  [0, 0, 0], [128, 0, 0], [0, 128, 0], [128, 128, 0], [0, 0, 128], [128, 0, 128],
  [0, 128, 128], [192, 192, 192], [128, 128, 128], [255, 0, 0], [0, 255, 0],
  [255, 255, 0], [0, 0, 255], [255, 0, 255], [0, 255, 255], [255, 255, 255],
].map(([r, g, b]) => [b, g, r, 0]);

// 4 bits per pixel, bottom row first, the left pixel of each pair in the
// high nibble; 2400 pixels = 1200 bytes a row, already a multiple of 4.
function bitmap(cells) {
  const rowBytes = NCOL / 2, dataBytes = rowBytes * NROW, offset = 14 + 40 + 64;
  const buf = Buffer.alloc(offset + dataBytes);
  buf.write('BM', 0, 'latin1');
  buf.writeUInt32LE(offset + dataBytes, 2);
  buf.writeUInt32LE(0, 6);
  buf.writeUInt32LE(offset, 10);
  buf.writeUInt32LE(40, 14);
  buf.writeInt32LE(NCOL, 18);
  buf.writeInt32LE(NROW, 22);
  buf.writeUInt16LE(1, 26);
  buf.writeUInt16LE(4, 28);
  buf.writeUInt32LE(0, 30);
  buf.writeUInt32LE(dataBytes, 34);
  buf.writeInt32LE(2835, 38);
  buf.writeInt32LE(2835, 42);
  buf.writeUInt32LE(16, 46);
  buf.writeUInt32LE(16, 50);
  PALETTE.forEach((e, i) => Buffer.from(e).copy(buf, 54 + 4 * i));
  let p = offset;
  for (let r = NROW; r >= 1; r--) {
    const row = (r - 1) * NCOL;
    for (let c = 0; c < NCOL; c += 2) buf[p++] = (cells[row + c] << 4) | cells[row + c + 1];
  }
  return buf;
}

const out = process.argv[2] || 'WORLDMAP24.BMP';
const cells = rasterise(landRings());
fs.writeFileSync(out, bitmap(cells));
const land = cells.reduce((n, v) => n + (v === LAND), 0);
console.log(`${out}: ${NCOL} x ${NROW}, ${(100 * land / cells.length).toFixed(1)} % of the cells land`);
