#!/usr/bin/env bash
# Our big numbers against break_infinity.js on the same operation mix.
# Usage: bench/bignumber/compare.sh [path to bench_bignumber]
# Without a path it builds bench_bignumber (Release) in build/bench-release.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bench="${1:-$root/build/bench-release/bench/bench_bignumber}"

if [ ! -x "$bench" ]; then
  cmake -S "$root" -B "$root/build/bench-release" -DCMAKE_BUILD_TYPE=Release -DLB_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/build/bench-release" --target bench_bignumber -j"$(nproc)" >/dev/null
fi
if [ ! -d "$here/node_modules/break_infinity.js" ]; then
  npm install --prefix "$here" --no-save --no-package-lock --no-audit --no-fund break_infinity.js@2.2.0 >/dev/null
fi

ours="$(mktemp)"
trap 'rm -f "$ours"' EXIT
"$bench" --benchmark_min_time=0.5 --benchmark_out="$ours" --benchmark_out_format=json
echo
node "$here/peer.js" "$ours"
