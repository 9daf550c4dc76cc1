#!/usr/bin/env bash
# Whole-process benchmarks on a virtual X server: start-up to the roster painted against a
# same-Qt hello-world and against the start-up with no saved character, View/Update to the
# character window painted, and the first character sheet of a run. Then the in-process
# benchmarks over the same fixtures, the batch export against sqlite3 .dump and the import
# against the export (export_bench), and the save (store_bench).
#
#   bench/startup.sh [counts]     counts: comma-separated, default 1000,10000,100000
#
# Fixtures of real saved characters are made on demand under $VARNHOLT_BENCH_DIR (default
# /tmp/varnholt-bench): about 30 MB per 1,000 characters, 3 GB for 100,000. They are deleted at
# the end unless VARNHOLT_BENCH_KEEP=1. Build first (scripts/build); needs xvfb-run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/bin"
counts=${1:-1000,10000,100000}
export VARNHOLT_BENCH_DIR=${VARNHOLT_BENCH_DIR:-/tmp/varnholt-bench}
export VARNHOLT_BENCH_COUNTS=$counts
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p "$VARNHOLT_BENCH_DIR"

for program in process_bench roster_bench catalogue_bench sheet_bench export_bench store_bench bench_startup_probe \
  bench_hello_qt varnholt; do
  [ -x "$bin/$program" ] || { echo "build/bin/$program is missing: run scripts/build first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is missing (apt-get install sqlite3)" >&2; exit 1; }
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# About 30 KB per character, twice over while a fixture is made (those not made yet), and about
# 1.3 GB for the export of 10,000 with its dump.
need_kb=1300000
for count in ${counts//,/ }; do
  [ -f "$VARNHOLT_BENCH_DIR/$count/tarvos.mdb" ] || need_kb=$(( need_kb + count * 30 * 2 ))
done
free_kb=$(df -Pk "$VARNHOLT_BENCH_DIR" | awk 'NR == 2 { print $4 }')
if [ "$free_kb" -lt "$need_kb" ]; then
  echo "not enough disk space under $VARNHOLT_BENCH_DIR: $((free_kb / 1024)) MB free, $((need_kb / 1024)) MB needed" >&2
  exit 1
fi
cleanup() {
  if [ "${VARNHOLT_BENCH_KEEP:-0}" != 1 ]; then rm -rf "$VARNHOLT_BENCH_DIR"; fi
}
trap cleanup EXIT

for count in 0 100 1000 10000 ${counts//,/ }; do
  if [ ! -f "$VARNHOLT_BENCH_DIR/$count/tarvos.mdb" ]; then
    echo "making the fixture of $count characters ..."
    mkdir -p "$VARNHOLT_BENCH_DIR/$count"
    "$bin/bench_make_fixture" "$VARNHOLT_BENCH_DIR/$count/tarvos.mdb.part" "$count"
    mv "$VARNHOLT_BENCH_DIR/$count/tarvos.mdb.part" "$VARNHOLT_BENCH_DIR/$count/tarvos.mdb"
  fi
done

xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/process_bench"
"$bin/roster_bench"
"$bin/catalogue_bench"
"$bin/sheet_bench"
"$bin/export_bench"
"$bin/store_bench"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
