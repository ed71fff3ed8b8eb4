#!/usr/bin/env bash
# The real binary killed (SIGKILL, through strace) at every file system call of a purchase and of a
# New game, then started again: the saved game and the wallet must come out both old or both new,
# never one of each. A dry run under strace lists the calls; each one is then the moment of a kill.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/../support/checks.sh"
if ! command -v strace >/dev/null; then
  echo "strace is missing: run scripts/install-deps"; exit 1
fi
if ! strace -f -qq -o /dev/null true 2>"$work/strace-probe"; then
  echo "SKIP the kill checks: strace cannot trace here ($(head -n1 "$work/strace-probe"))"
  finish
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
calls=openat,write,fsync,fdatasync,close,rename,renameat,renameat2,link,linkat,unlink,unlinkat,mkdir,ftruncate

run() {  # run DIR [ARGS...]: a short headless run
  local dir="$1"; shift
  timeout 60 "$bin" --headless --fixed-dt 0.02 --seed 1 --data-dir "$dir" "$@" >"$work/out" 2>&1
}
# The first station's level and the wallet, as the files on disk hold them.
state() {
  local level coins
  level=$(grep -m1 '<level>' "$1/GasStation.xml" 2>/dev/null | tr -dc '0-9')
  coins=$(grep '^i shopcurrency=' "$1/settings" 2>/dev/null | cut -d= -f2)
  echo "level=${level:-none} coins=${coins:-none}"
}

# kill_every_call NAME BASE SCRIPT START_PATTERN END_PATTERN OLD NEW: a dry run of SCRIPT on a copy of
# BASE finds the calls from the one matching START_PATTERN to the one matching END_PATTERN (and
# the few after it that make it durable); each is then the moment of a kill, and a restart must
# show OLD or NEW.
kill_every_call() {
  local name="$1" base="$2" script="$3" start="$4" end="$5" old="$6" new="$7"
  rm -rf "$work/dry"; cp -r "$base" "$work/dry"
  strace -f -qq -o "$work/trace" -e trace=$calls "$bin" --headless --fixed-dt 0.02 --seed 1 \
    --data-dir "$work/dry" --script "$script" >"$work/out" 2>&1
  local main
  main=$(head -n1 "$work/trace" | cut -d' ' -f1)
  # "<call> <its invocation number in the main thread>" for every call of the window.
  awk -v main="$main" -v start="$start" -v end="$end" '
    $1 != main { next }
    { split($2, parts, "("); call = parts[1]; seen[call]++ }
    !inside && $0 ~ start { inside = 1; tail = -1 }
    inside { print call, seen[call] }
    inside && tail < 0 && $0 ~ end { tail = 8 }
    inside && tail >= 0 && tail-- == 0 { exit }
  ' "$work/trace" >"$work/window"
  local count
  count=$(wc -l <"$work/window")
  if [[ $count -lt 10 ]]; then fail "$name: the dry run found only $count calls"; cat "$work/out"; return; fi
  local mixed=0 olds=0 news=0 call nth
  while read -r call nth; do
    rm -rf "$work/k"; cp -r "$base" "$work/k"
    # (The shell's "Killed" line for the traced game is the point of the run, not news.)
    { timeout 60 strace -f -qq -o /dev/null -e trace=$calls -e inject=$call:signal=KILL:when=$nth \
      "$bin" --headless --fixed-dt 0.02 --seed 1 --data-dir "$work/k" --script "$script" >"$work/out" 2>&1; } 2>/dev/null
    run "$work/k" --frames 3
    local now
    now=$(state "$work/k")
    if [[ "$now" == "$old" ]]; then olds=$((olds + 1))
    elif [[ "$now" == "$new" ]]; then news=$((news + 1))
    else mixed=$((mixed + 1)); echo "  killed at $call #$nth: $now"; fi
    if ls "$work/k" | grep -q '\.journal$\|tmp-'; then mixed=$((mixed + 1)); echo "  killed at $call #$nth: left $(ls "$work/k" | tr '\n' ' ')"; fi
  done <"$work/window"
  if [[ $mixed -eq 0 ]]; then pass "$name: $count kills, $olds old and $news new, none half done"
  else fail "$name: $mixed of $count kills left half a change"; fi
  [[ $olds -gt 0 && $news -gt 0 ]] && pass "$name: the kills span the change" || fail "$name: kills gave $olds old and $news new"
}

cat >"$work/buy.txt" <<'EOF'
wait 5
click MapOverlay/MapUI/MapScreen/MapView/City/Station 0
wait 2
click MapOverlay/MapUI/MapScreen/MapView/City/Station 0/InformationWindow/OpenStateInfo/BtnInfo
wait 2
click MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnUpgrade
wait 2
click MapOverlay/MapUI/MapHud/InfoPanel/StationUpgrade/BtnBuyUpgrade
wait 2
click MapOverlay/MapUI/MapDialogs/TransactionDialog/Panel/BtnYes
wait 5
quit
EOF
cat >"$work/new_game.txt" <<'EOF'
wait 5
click MapOverlay/MapUI/MapHud/TopBar/BtnOptions
wait 1
click OptionsScreen/Options/OptionsPanel/BtnNewGame
wait 1
click OptionsScreen/Options/NewGameDialog/ConfirmPanel/BtnConfirmNewGame
wait 10
quit
EOF

# A first start gives the starting network and its 500 coins; the upgrade costs all of them.
run "$work/fresh" --frames 3
expect_exit "a first start" 0 $?
[[ "$(state "$work/fresh")" == "level=1 coins=500" ]] && pass "the first start's state" || fail "first start: $(state "$work/fresh")"
rm -f "$work/fresh/forecourt.log"
kill_every_call "a purchase" "$work/fresh" "$work/buy.txt" '(purchase\.journal|GasStation\.xml)\.tmp-' 'rename\(.*settings\.tmp-' \
  "level=1 coins=500" "level=2 coins=0"

rm -rf "$work/bought"; cp -r "$work/fresh" "$work/bought"
run "$work/bought" --script "$work/buy.txt"
[[ "$(state "$work/bought")" == "level=2 coins=0" ]] && pass "the upgrade is bought" || fail "bought: $(state "$work/bought")"
rm -f "$work/bought/forecourt.log"
# New game ends with the new game's empty settings written; the kills go on until then.
kill_every_call "a New game" "$work/bought" "$work/new_game.txt" 'new-game\.journal\.tmp-|link\("[^"]*GasStation\.xml",' 'rename\(.*settings\.tmp-' \
  "level=2 coins=0" "level=1 coins=500"

# A money box stores its amount beside the moment that amount counts up to, and the store flushes
# them once a minute or at a pause: a kill at any point loses no earnings, the paused time
# included, since the next start counts on from the pair on disk. A hired worker earns at a
# steady rate: a start without a kill measures it, a run paused and then killed must match it.
box() {  # box DIR: the first station's box amount and its moment in 100 ns ticks
  local amount moment
  amount=$(grep '^f MoneyBoxCurrentMoney_GasStation_0=' "$1/settings" | cut -d= -f2)
  moment=$(grep '^s MoneyBoxLastTime_GasStation_0=' "$1/settings" | cut -d= -f2)
  echo "${amount:-0} $(( ${moment:-0} - (-9223372036854775807 - 1) ))"
}
printf '%s\n' "wait 5" "click MapOverlay/MapUI/MapScreen/MapView/City/Station 0" "wait 2" \
  "click MapOverlay/MapUI/MapScreen/MapView/City/Station 0/InformationWindow/OpenStateInfo/BtnInfo" "wait 2" \
  "click MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/Workplaces/Workplace_1" "wait 2" \
  "click MapOverlay/MapUI/MapHud/InfoPanel/WorkerUpgrade/BtnHire" "wait 2" \
  "click MapOverlay/MapUI/MapDialogs/TransactionDialog/Panel/BtnYes" "wait 5" "quit" >"$work/hire.txt"
printf '%s\n' "wait 0.3s" "tap Escape" "wait 2s" "tap Escape" "wait 60s" "quit" >"$work/pause.txt"
rm -rf "$work/hired"; cp -r "$work/bought" "$work/hired"
sed -i 's/^i shopcurrency=.*/i shopcurrency=100000/' "$work/hired/settings"
run "$work/hired" --script "$work/hire.txt"
grep -q '<slotType>Busy</slotType>' "$work/hired/GasStation.xml" && pass "a worker is hired" || fail "no worker hired"
read -r a0 t0 < <(box "$work/hired")
rm -rf "$work/steady"; cp -r "$work/hired" "$work/steady"
sleep 1
timeout 60 "$bin" --headless --data-dir "$work/steady" --frames 1 >"$work/out" 2>&1
read -r a1 t1 < <(box "$work/steady")
rm -rf "$work/killed"; cp -r "$work/hired" "$work/killed"
timeout 60 "$bin" --headless --data-dir "$work/killed" --script "$work/pause.txt" >"$work/out" 2>&1 &
game_pid=$!
sleep 2.8
kill -KILL "$game_pid"; wait "$game_pid" 2>/dev/null
timeout 60 "$bin" --headless --data-dir "$work/killed" --frames 1 >"$work/out" 2>&1
read -r a2 t2 < <(box "$work/killed")
verdict=$(awk -v a0="$a0" -v t0="$t0" -v a1="$a1" -v t1="$t1" -v a2="$a2" -v t2="$t2" 'BEGIN {
  steady = (a1 - a0) / ((t1 - t0) / 1e7); killed = (a2 - a0) / ((t2 - t0) / 1e7)
  d = killed / steady - 1; if (d < 0) d = -d
  printf "%s %.4f %.4f", (steady > 0 && d < 0.01) ? "same" : "differs", steady, killed }')
if [[ "$verdict" == same* ]]; then pass "a kill after a pause loses no earnings (coins a second: ${verdict#same })"
else fail "a kill after a pause: coins a second ${verdict#differs } (steady, killed)"; fi

finish
