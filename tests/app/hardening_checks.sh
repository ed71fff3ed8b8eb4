#!/usr/bin/env bash
# The real binary in a hostile environment: a failing disk (faults injected with strace), huge and
# odd files, signals at the worst moment, a quit save that fails. Every check uses its own data
# folder; nothing touches the player's own.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/checks.sh"
if ! command -v strace >/dev/null; then
  echo "strace is missing: run scripts/install-deps"; exit 1
fi
# Some containers forbid ptrace; the fault-injection checks are then skipped, loudly.
can_trace=1
if ! strace -f -qq -o /dev/null true 2>"$work/strace-probe"; then
  can_trace=0
  echo "SKIP the strace checks: strace cannot trace here ($(head -n1 "$work/strace-probe"))"
fi

expect_output() {  # expect_output NAME TEXT
  if grep -qF -- "$2" "$work/out"; then pass "$1"; else fail "$1: no '$2' in:"; cat "$work/out"; fi
}
expect_same() {  # expect_same NAME FILE TEXT
  if [[ "$(cat "$2" 2>/dev/null)" == "$3" ]]; then pass "$1"; else fail "$1: $2 holds '$(cat "$2" 2>/dev/null)'"; fi
}
settings_with() { printf 'forecourt-settings 1\ni shopcurrency=%s\nend 1\n' "$1"; }
# game DIR ARGS...: a short headless run on DIR, output in $work/out.
game() {
  local dir="$1"; shift
  timeout 60 "$bin" --headless --frames 60 --fixed-dt 0.02 --data-dir "$dir" "$@" >"$work/out" 2>&1
}
# traced DIR STRACE_OPTIONS... -- ARGS...: the same run under strace.
traced() {
  local dir="$1"; shift
  local options=()
  while [[ "$1" != "--" ]]; do options+=("$1"); shift; done
  shift
  # LeakSanitizer cannot work under ptrace; the sanitizer build's other checks still do.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 60 strace -f -qq -o /dev/null "${options[@]}" \
    "$bin" --headless --frames 60 --fixed-dt 0.02 --data-dir "$dir" "$@" >"$work/out" 2>&1
}

if [[ $can_trace -eq 1 ]]; then
  # A read error says nothing about the file's content: the newer settings must not give way to the backup.
  for injected in EIO EACCES EMFILE; do
    dir="$work/eio-$injected"; mkdir -p "$dir"
    settings_with 1234 >"$dir/settings"; settings_with 1000 >"$dir/settings.bak"
    traced "$dir" -P "$dir/settings" -e trace=openat -e inject=openat:error=$injected:when=1 --
    expect_exit "$injected opening the settings stops the run" 1 $?
    expect_output "$injected: the message names the file" "$dir/settings"
    expect_same "$injected: the settings are kept" "$dir/settings" "$(settings_with 1234)"
    expect_same "$injected: the backup is kept" "$dir/settings.bak" "$(settings_with 1000)"
    if ls "$dir" | grep -q unreadable; then fail "$injected: a file was set aside: $(ls "$dir")"; else pass "$injected: nothing set aside"; fi
  done
fi

# The same for a settings file the player's user may not read (root reads everything).
if [[ $(id -u) -ne 0 ]]; then
  dir="$work/noread"; mkdir -p "$dir"
  settings_with 1234 >"$dir/settings"; settings_with 1000 >"$dir/settings.bak"; chmod 000 "$dir/settings"
  game "$dir"
  expect_exit "an unreadable settings file stops the run" 1 $?
  expect_output "and says why" "$dir/settings: Permission denied"
  chmod 644 "$dir/settings"
  expect_same "the unreadable settings are kept" "$dir/settings" "$(settings_with 1234)"
fi

# A 3 GiB settings file is damage by its size alone: set aside at once, the backup played.
dir="$work/huge"; mkdir -p "$dir"
truncate -s 3G "$dir/settings"; settings_with 1000 >"$dir/settings.bak"
# The shift on its own: the map adds its money boxes' keys and a location its number to the
# settings it writes back. The shift adds only that its first-shift tutorial has been shown.
game "$dir" --scene GAME3D
expect_exit "a 3 GiB settings file does not stop the game" 0 $?
expect_same "the backup is played and written back" "$dir/settings" \
  "$(printf 'forecourt-settings 1\ni IsNeedTutorial=0\ni shopcurrency=1000\nend 2\n')"
ls "$dir" | grep -q '^settings.unreadable-' && pass "the huge file is set aside" || fail "the huge file is not set aside: $(ls "$dir")"

# Scripts that are not files fail at once instead of eating memory or waiting forever.
mkfifo "$work/fifo"
for script in /dev/zero "$work/fifo"; do
  game "$work/scripts" --script "$script"
  expect_exit "--script $script is refused" 2 $?
  expect_output "--script $script says why" "not a file"
done

game "$work/assets" --assets /nonexistent
expect_exit "a scene that cannot start fails the run" 1 $?
expect_output "and says why" "/nonexistent/network/stations.xml"

if [[ $can_trace -eq 1 ]]; then
  traced "$work/nosave" -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:error=EIO --
  expect_exit "a failed quit save fails the run" 5 $?
  expect_output "and names the file" "not saved: cannot replace $work/nosave/settings"
fi

# One game per data folder: a second start is refused at once, and a copy that died (SIGKILL: no
# clean-up of its own) leaves the folder free.
dir="$work/in-use"; mkdir -p "$dir"
"$bin" --headless --fixed-dt 0.02 --data-dir "$dir" >"$work/first" 2>&1 &
first_pid=$!
for _ in $(seq 100); do grep -q "starting scene" "$work/first" && break; sleep 0.05; done
game "$dir"
expect_exit "a second copy on a folder in use" 1 $?
expect_output "is refused with the reason" "Forecourt is already running with this data folder"
kill -KILL "$first_pid"; wait "$first_pid" 2>/dev/null
game "$dir"
expect_exit "a killed copy leaves the folder free" 0 $?

# Temporary files of writes that never ended go at the next start, whatever pid they name: a
# restarted game may be given the dead one's pid, or another process may have it by now.
dir="$work/strays"; mkdir -p "$dir"
for stray in "settings.bak.tmp-$$" "settings.tmp-1" "GasStation.xml.tmp-$$" "purchase.journal.tmp-$$"; do echo half >"$dir/$stray"; done
game "$dir"
if ls "$dir" | grep -q "tmp-"; then fail "stray temporary files stay: $(ls "$dir" | tr "\n" " ")"; else pass "stray temporary files are removed at start"; fi

if [[ $can_trace -eq 1 ]]; then
  # Listing the folder is clean-up only: a disk error partway through a listing (the second
  # getdents64 of each) is a warning, at start and after every save, and the game goes on.
  dir="$work/no-listing"; mkdir -p "$dir"
  traced "$dir" -e trace=getdents64 -e inject=getdents64:error=EIO:when=2+ --
  expect_exit "a folder that cannot be listed does not stop the game" 0 $?
  expect_output "and is a warning" "Cannot list"
  [[ -f "$dir/GasStation.xml" && -f "$dir/settings" ]] && pass "the saves are written all the same" || fail "no saves: $(ls "$dir")"
fi

if [[ $can_trace -eq 1 ]]; then
  # A quiet disk: while the map only shows, its money boxes' changes wait a minute for the disk.
  # Three seconds of a map that changes nothing else write the settings once, at the quit.
  dir="$work/quiet"; game "$dir"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout -s TERM 3 strace -f -qq -o "$work/quiet-trace" \
    -e trace=rename,renameat,renameat2 "$bin" --headless --data-dir "$dir" >"$work/out" 2>&1
  writes=$(grep -c "/settings\"" "$work/quiet-trace")
  [[ $writes -le 1 ]] && pass "the map alone writes the settings only at the quit ($writes)" \
    || fail "the map alone wrote the settings $writes times in 3 seconds"
fi

ln -s "$work/nowhere" "$work/dangling"
game "$work/dangling"
expect_exit "a dangling --data-dir" 1 $?
expect_output "is called one" "symbolic link to '$work/nowhere', which does not exist"

if [[ $can_trace -eq 1 ]]; then
  # A stop signal while the settings are being read (long before the first frame) still ends the run
  # with its quit save.
  for signal in TERM INT HUP; do
    dir="$work/sig-$signal"; mkdir -p "$dir"
    settings_with 1234 >"$dir/settings"
    traced "$dir" -P "$dir/settings" -e trace=openat -e inject=openat:signal=$signal:when=1 --
    expect_exit "SIG$signal at start ends the run cleanly" 0 $?
    expect_output "SIG$signal at start: the quit save runs" "Stopped by signal"
    expect_same "SIG$signal at start: settings kept" "$dir/settings" "$(settings_with 1234)"
  done
fi

# A closed terminal in the middle of a run.
"$bin" --headless --fixed-dt 0.02 --data-dir "$work/hup" >"$work/out" 2>&1 &
game_pid=$!
for _ in $(seq 100); do grep -q "starting scene" "$work/out" && break; sleep 0.1; done
sleep 0.3
kill -HUP "$game_pid"
wait "$game_pid"
expect_exit "SIGHUP during a run ends it cleanly" 0 $?
[[ -f "$work/hup/settings" ]] && pass "SIGHUP during a run: settings written" || fail "SIGHUP during a run: no settings written"

if [[ $can_trace -eq 1 ]]; then
  # The map writes its settings once a second on a thread of its own; with every fsync slowed, a
  # stop signal sent as soon as such a write's temporary file shows lands while the write is
  # under way. The run ends without tearing its objects down: the quit save must still wait for
  # that write, then write its own.
  dir="$work/stop-mid-write"; mkdir -p "$dir"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null -e trace=fsync \
    -e inject=fsync:delay_exit=500000 "$bin" --headless --fixed-dt 0.02 --data-dir "$dir" >"$work/out" 2>&1 &
  tracer_pid=$!
  for _ in $(seq 200); do compgen -G "$dir/settings.tmp-*" >/dev/null && break; sleep 0.05; done
  kill -TERM "$(pgrep -P "$tracer_pid")"
  wait "$tracer_pid"
  expect_exit "a stop during a settings write ends the run cleanly" 0 $?
  expect_output "a stop during a settings write: the quit save runs" "Stopped by signal 15; saving"
  if ls "$dir" | grep -q "tmp-"; then fail "a stop during a settings write left: $(ls "$dir" | tr "\n" " ")"; else pass "a stop during a settings write leaves no half-written file"; fi
  [[ "$(tail -n1 "$dir/settings")" == end* ]] && grep -q "MoneyBoxLastTime" "$dir/settings" \
    && pass "a stop during a settings write: the settings are whole" || fail "a stop during a settings write: settings are '$(cat "$dir/settings")'"
fi

finish
