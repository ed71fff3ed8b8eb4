#!/usr/bin/env bash
# Plays `make sim` for each seed pinned in sim_hashes.txt and compares the final state hash, so a
# change of behaviour is seen and regenerated on purpose, never by accident.
#   sim_hash_checks.sh BIN            check
#   sim_hash_checks.sh BIN --update   rewrite the pinned hashes (what `make sim-hashes` runs)
set -u
bin="$1"
mode="${2:-check}"
here=$(dirname "$0")
pinned="$here/sim_hashes.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/../support/checks.sh"

# The same run as `make sim`; keep the two in step.
sim_hash() {
  mkdir -p "$work/$1"
  "$bin" --headless --scene GAME3D --autoplay --frames 18000 --fixed-dt 0.0166667 --seed "$1" \
    --data-dir "$work/$1" --state-hash 2>/dev/null | sed -n 's/^state-hash: //p'
}

seeds=$(awk '!/^#/ && NF == 2 { print $1 }' "$pinned")
[[ -n "$seeds" ]] || { echo "FAIL $pinned pins no seed"; exit 1; }

if [[ "$mode" == "--update" ]]; then
  grep '^#' "$pinned" >"$work/new"
  for seed in $seeds; do
    hash=$(sim_hash "$seed")
    [[ -n "$hash" ]] || { echo "seed $seed: the run printed no state hash" >&2; exit 1; }
    echo "$seed $hash" >>"$work/new"
  done
  cp "$work/new" "$pinned" && cat "$pinned"
  exit 0
fi

while read -r seed expected; do
  actual=$(sim_hash "$seed")
  if [[ "$actual" == "$expected" ]]; then
    pass "seed $seed keeps state hash $expected"
  else
    fail "seed $seed: state hash '${actual}', pinned $expected (a change on purpose: make sim-hashes)"
  fi
done < <(awk '!/^#/ && NF == 2' "$pinned")
finish
