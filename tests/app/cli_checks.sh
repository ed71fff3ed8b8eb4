#!/usr/bin/env bash
# Runs the forecourt binary as a player or a script would and checks what it answers.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/checks.sh"
check() {  # check NAME EXPECTED_CODE -- command...
  local name="$1" expected="$2"; shift 3
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  if [[ $code -ne $expected ]]; then
    fail "$name: exit $code, expected $expected"; cat "$work/out" "$work/err"
  else
    pass "$name"
  fi
}

check "headless run of 100 frames" 0 -- "$bin" --headless --frames 100 --data-dir "$work/a"
check "unknown option" 2 -- "$bin" --no-such-option
grep -q "no-such-option" "$work/err" && pass "unknown option is named" || fail "unknown option is not named"
check "bad number" 2 -- "$bin" --frames ten
check "unknown scene" 2 -- "$bin" --headless --frames 1 --scene NoSuchScene --data-dir "$work/a"
check "help" 0 -- "$bin" --help
grep -q -- "--state-hash" "$work/out" && pass "help lists --state-hash" || fail "help does not list --state-hash"
check "version" 0 -- "$bin" --version

# The shift: the map's money boxes record the wall clock, which no seed repeats.
run_hash() {
  "$bin" --headless --scene GAME3D --frames 300 --fixed-dt 0.016 --seed "$1" --data-dir "$2" --state-hash 2>/dev/null | grep '^state-hash:'
}
first=$(run_hash 7 "$work/h1"); second=$(run_hash 7 "$work/h2")
if [[ -z "$first" || "$first" != "$second" ]]; then
  fail "same seed and frame time gave different state hashes: '$first' vs '$second'"
else
  pass "deterministic state hash ($first)"
fi
[[ -f "$work/h1/settings" ]] && pass "settings flushed at the end of the run" || fail "settings were not flushed at the end of the run"

# The window support is a module beside the binary: a headless run never opens it, and a window
# without it is refused with the usual advice instead of a crash.
bin_dir=$(dirname "$bin")
if [[ -f "$bin_dir/libforecourt_frontend.so" ]]; then
  if ldd "$bin" | grep -qiE "libSDL2|libGL|libepoxy"; then
    fail "the binary itself loads the window libraries"
  else
    pass "the binary itself loads no window libraries"
  fi
  mkdir -p "$work/alone" && cp "$bin" "$work/alone/forecourt"
  check "headless run without the window module" 0 -- "$work/alone/forecourt" --headless --frames 10 --data-dir "$work/b"
  check "window without the window module" 3 -- "$work/alone/forecourt" --frames 1 --data-dir "$work/b"
  grep -q -- "--headless" "$work/err" && pass "missing window module suggests --headless" \
    || fail "missing window module gives no advice"
fi

finish
