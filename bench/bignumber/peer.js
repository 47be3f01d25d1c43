// Runs the operation mix of bench/bignumber.cpp with break_infinity.js and
// prints, per operation, our time (from the benchmark's JSON), theirs and the
// ratio. Usage: node peer.js OURS.json
'use strict';
const fs = require('fs');
const path = require('path');
const Decimal = require(path.join(__dirname, 'node_modules', 'break_infinity.js'));
const D = Decimal.default || Decimal;

const PAIRS = 4096;

// The same xorshift32 stream and mix as bench/bignumber.cpp.
function makeMix() {
  let x = 0x9e3779b9 >>> 0;
  const next = () => {
    x = (x ^ (x << 13)) >>> 0;
    x = (x ^ (x >>> 17)) >>> 0;
    x = (x ^ (x << 5)) >>> 0;
    return x;
  };
  const a = [], b = [];
  for (let i = 0; i < PAIRS; i++) {
    const ea = next() % 13;
    const ma = 1 + (next() % 999000) / 1000;
    const eb = Math.max(0, ea - (next() % 4));
    const mb = 1 + (next() % 999000) / 1000;
    // v x 1000^m is v x 10^(3m).
    a.push(D.fromMantissaExponent(ma, 3 * ea));
    b.push(D.fromMantissaExponent(mb, 3 * eb));
  }
  return { a, b };
}

function time(label, mix, op) {
  let sink = 0;
  const round = () => {
    for (let i = 0; i < PAIRS; i++) sink += op(mix.a[i], mix.b[i]);
  };
  // Warm up until the JIT has settled, then measure for about half a second.
  for (let w = 0; w < 200; w++) round();
  let rounds = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 500000000n) {
    round();
    rounds++;
    elapsed = process.hrtime.bigint() - start;
  }
  if (Number.isNaN(sink)) console.error('sink', sink);
  return Number(elapsed) / (rounds * PAIRS);
}

function main() {
  const oursFile = process.argv[2];
  const ours = {};
  for (const b of JSON.parse(fs.readFileSync(oursFile, 'utf8')).benchmarks) {
    ours[b.name.replace(/^BM_/, '')] = b.ns_per_op * 1e9;
  }
  const mix = makeMix();
  const ops = [
    ['Add', (a, b) => a.add(b).e],
    ['Subtract', (a, b) => a.sub(b).e],
    ['Multiply', (a, b) => a.mul(b).e],
    ['Divide', (a, b) => a.div(b).e],
    ['Compare', (a, b) => (a.lt(b) ? 1 : 0)],
    ['ToString', (a) => a.toString().length],
  ];
  console.log('operation   ours ns/op   break_infinity ns/op   ratio (theirs/ours)');
  let allFast = true;
  for (const [name, op] of ops) {
    const theirs = time(name, mix, op);
    const mine = ours[name];
    const ratio = theirs / mine;
    if (!(ratio >= 5)) allFast = false;
    console.log(
      `${name.padEnd(10)} ${mine.toFixed(2).padStart(11)} ${theirs.toFixed(2).padStart(22)} ${ratio.toFixed(1).padStart(20)}x`);
  }
  console.log(allFast ? 'goal met: at least 5x on every operation' : 'goal missed: below 5x on some operation');
}

main();
