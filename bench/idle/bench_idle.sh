#!/usr/bin/env bash
# Memory and threads of the program once it sits idle after start-up, beside a bare Qt Widgets
# program (bench_idle_bare: a maximised main window), run alternately under the same display.
# Each run starts the program, waits until it is idle (the splash and its 2 s hold are over),
# reads the resident memory (VmRSS) and the thread count from /proc, and ends it.
#
# Usage: bench/idle/bench_idle.sh [build folder] [runs] [seconds idle]   (needs a display:
#        xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bench/idle/bench_idle.sh build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
settle=${3:-10}
program=${ZANTOR_PROGRAM:-$build/bin/Zantor}
bare=$build/bench/bin/bench_idle_bare
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program's registry and settings stay out of the user's.
export ZANTOR_REGISTRY_FILE=$work/registry.ini ZANTOR_SETTINGS_FILE=$work/app.ini

measure() { # prints "rss_kib threads" of the command after $settle seconds
  "$@" >"$work/out.log" 2>&1 &
  local pid=$!
  sleep "$settle"
  local rss threads
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$rss $threads"
}

: >"$work/program" ; : >"$work/bare"
for ((r = 0; r < runs; r++)); do
  (cd "$build/bin" && measure "$program") >>"$work/program"
  (cd "$work" && measure "$bare") >>"$work/bare"
done

python3 - "$work/program" "$work/bare" "$runs" "$settle" <<'PY'
import statistics, sys
def load(path):
    rows = [tuple(map(int, l.split())) for l in open(path) if l.strip()]
    return [r[0] / 1024 for r in rows], [r[1] for r in rows]
prog_mem, prog_thr = load(sys.argv[1])
bare_mem, bare_thr = load(sys.argv[2])
print(f"{sys.argv[3]} alternated runs, {sys.argv[4]} s after start; median [min..max]")
print(f"{'':8} | {'program':26} | {'bare Qt program':26} | ratio")
def row(name, p, b, unit, fmt):
    mp, mb = statistics.median(p), statistics.median(b)
    cell = lambda m, v: f"{format(m, fmt)} [{format(min(v), fmt)}..{format(max(v), fmt)}] {unit}"
    print(f"{name:8} | {cell(mp, p):26} | {cell(mb, b):26} | {mp / mb:5.2f}x")
row("memory", prog_mem, bare_mem, "MiB", ".1f")
row("threads", prog_thr, bare_thr, "", ".0f")
PY
