#!/usr/bin/env bash
# One simulated day of the economy from the binary: the report is written, and the same seed
# writes the same report.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
    "$bin" --simulate-economy 1 --policy casual --seed 3 --report "$work/$run" --data-dir "$work/data-$run" > "$work/$run.out" 2> "$work/$run.err"
done
grep -q "first worker: " "$work/a.out" || { echo "no milestones printed"; cat "$work/a.out"; exit 1; }
head -1 "$work/a/timeline.csv" | grep -q "^hours,wallet,stations_owned,levels,workers,income_per_hour,source,amount,wait_hours,event$"
grep -q ',shift,' "$work/a/timeline.csv" || { echo "no shift in the timeline"; exit 1; }
grep -q '^## Walls' "$work/a/summary.md"
# The played shift and the collections went into the statistics file of the run's data folder.
[[ $(grep -c "^shift	" "$work/data-a/statistics") == 1 ]] || { echo "the shift is not in the statistics"; cat "$work/data-a/statistics"; exit 1; }
grep -q "^day	2027-01-04	" "$work/data-a/statistics"
cmp "$work/a/timeline.csv" "$work/b/timeline.csv" || { echo "the same seed gave another timeline"; exit 1; }
cmp "$work/a/summary.md" "$work/b/summary.md"
if "$bin" --simulate-economy 1 --policy lazy --report "$work/c" 2> "$work/c.err"; then echo "a bad policy was taken"; exit 1; fi
grep -q "casual, active or idle" "$work/c.err"
# The plots from the same CSV, by Debian's matplotlib (scripts/install-deps installs it).
plot="$(dirname "$0")/../../scripts/plot-economy"
"$plot" "$work/a" "$work/b" > /dev/null
for png in wallet income-per-hour purchase-waits income-by-source; do
    [[ "$(head -c 4 "$work/a/$png.png" | tail -c 3)" == PNG ]] || { echo "no plot $png.png"; exit 1; }
done
echo "economy checks: ok"
