#!/usr/bin/env bash
# End-to-end checks of the real binary: e2e_checks.sh SCENARIO FORECOURT PNG_CHECK
# Windowed scenarios start their own Xvfb on a display it picks itself (-displayfd), so several
# can run at once. Each run gets a fresh data folder; nothing touches the player's own.
set -u
scenario="$1"
bin="$2"
check="$3"
here="$(cd "$(dirname "$0")" && pwd)"
scripts="$here/scripts"
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
source "$here/../support/checks.sh"
# png CHECK ARGS...: one region check, counted.
png() {
  if "$check" "$@"; then passes=$((passes + 1)); else failures=$((failures + 1)); fi
}

start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is missing: run scripts/install-deps"; exit 1
  fi
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  if [[ ! -s "$work/display" ]]; then
    echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
  # No sound card under test; the dummy driver still runs the mixer code.
  export SDL_AUDIODRIVER=dummy
}

# play SCRIPT [OPTIONS...]: the windowed demo at a fixed frame time; output in $work/out.
play() {
  local script="$1"; shift
  timeout 120 "$bin" --data-dir "$work/data" --scene Demo --fixed-dt 0.0166667 --script "$scripts/$script" "$@" \
    >"$work/out" 2>&1
}


expect_output() {  # expect_output NAME TEXT
  if grep -qF -- "$2" "$work/out"; then pass "$1"; else fail "$1: no '$2' in:"; cat "$work/out"; fi
}

# PNG header: signature, then width and height as big-endian numbers.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

# Regions of the demo at 1280x720 (x y width height).
status_label="40 85 380 36"
click_button="500 606 280 68"
hint_panel="880 32 380 96"
name_field="890 610 340 60"
shapes_view="300 340 680 200"
ball="610 400 60 50"

case "$scenario" in
  demo_click)
    start_xvfb
    play demo_click.txt --frame-stats
    expect_exit "demo click script" 0 $?
    expect_output "frame stats printed" "frame-stats:"
    png size before.png 1280 720
    png differs before.png after.png $status_label 3
    png same before.png after.png $click_button 1
    png colour before.png 560 280 160 40 "#BFD3E0" 6
    # Each shape in its lit material colour, where the camera should see it.
    png colour before.png $ball "#B0594D" 25
    png colour before.png 400 420 60 60 "#347678" 25
    png colour before.png 800 400 40 60 "#BC9228" 25
    png colour before.png 520 620 60 40 "#3BB273" 12
    png varied before.png $shapes_view 20
    ;;
  shift_result)
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.0166667 --script "$scripts/shift_result.txt" \
      --log-level debug >"$work/out" 2>&1
    expect_exit "shift result script" 0 $?
    # The result panel over the dimmed forecourt, and its green "Back to map" button.
    png differs running.png result.png 330 145 620 430 10
    png colour result.png 490 560 300 6 "#3BB273" 12
    # Paused, the panel and the forecourt stand still to the pixel; a shift that earned nothing
    # throws no confetti, so the sky along the top stands still too.
    png same result.png result_later.png 400 200 480 300 0.1
    png same result.png result_later.png 0 0 1280 140 0.1
    expect_output "the jingle through the sound player" "Sound played: shift_over"
    # A shift the autopilot played earns: the confetti rains along the top (small dots, a mean
    # difference of about 1.5 there) and the panel counts the cars.
    timeout 120 "$bin" --data-dir "$work/played" --scene GAME3D --autoplay --fixed-dt 0.0333333 --seed 1 \
      --script "$scripts/shift_result_played.txt" >"$work/out" 2>&1
    expect_exit "played shift result script" 0 $?
    png differs played.png played_later.png 0 0 1280 140 0.5
    ;;
  pause_options)
    start_xvfb
    shift_play() {
      timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.0166667 --script "$scripts/$1" >"$work/out" 2>&1
    }
    shift_play pause_options.txt
    expect_exit "pause and options script" 0 $?
    # The menu over the dimmed forecourt with its green Resume; the options panel over it.
    png differs running.png paused.png 430 150 420 420 10
    png colour paused.png 480 257 320 8 "#3BB273" 12
    png differs paused.png options.png 120 40 1040 640 10
    png colour options.png 950 625 180 6 "#3BB273" 12
    # Resumed, the view moves on and the menu is gone.
    png differs paused.png resumed.png 430 150 420 420 10
    if grep -q "Options.FieldOfView=65" "$work/data/settings"; then pass "field of view stored"; else fail "field of view stored"; cat "$work/data/settings"; fi
    shift_play options_next_start.txt
    expect_exit "options on the next start" 0 $?
    ;;
  new_game)
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene game --fixed-dt 0.0166667 --script "$scripts/new_game.txt" \
      >"$work/out" 2>&1
    expect_exit "new game script" 0 $?
    png colour new_game_dialog.png 340 424 160 6 "#E04848" 20
    aside=$(ls "$work/data" | grep -c '^settings\.old-')
    if [[ "$aside" -eq 1 ]] && grep -q "Options.FieldOfView=65" "$work/data"/settings.old-*; then
      pass "old settings kept aside"
    else
      fail "old settings kept aside"; ls -la "$work/data"
    fi
    if grep -q "Options.FieldOfView" "$work/data/settings"; then fail "new settings start empty"; else pass "new settings start empty"; fi
    ;;
  scene_loop)
    # The loop twice with autoplayed shifts, then a restart; a balance to spend is seeded.
    start_xvfb
    mkdir -p "$work/data"
    printf 'forecourt-settings 1\ni shopcurrency=5000\nend 1\n' >"$work/data/settings"
    loop() { timeout 120 "$bin" --data-dir "$work/data" --scene game --autoplay --fixed-dt 0.0166667 --script "$1" >"$work/out" 2>&1; }
    loop "$scripts/scene_loop.txt"
    expect_exit "map, brand, two shifts and back" 0 $?
    expect_output "a scene switch measured" "Scene switch \"Start shift\" -> running shift"
    expect_output "and the way back" "Scene switch result screen -> map"
    png colour loop_loading.png 100 100 200 200 "#171B24" 8
    png differs loop_map.png loop_brand.png 230 80 820 560 10
    png colour loop_result1.png 490 560 300 6 "#3BB273" 12
    png differs loop_result1.png loop_map1.png 330 145 620 430 10
    # The restart must show the balance the loop left in the settings file.
    balance=$(sed -n 's/^i shopcurrency=//p' "$work/data/settings")
    { cat "$scripts/scene_loop_again.txt" | sed '/^quit$/d'
      echo "expect MapOverlay/MapUI/MapHud/TopBar/Wallet/CurrencyLabel \"$balance\""
      echo quit; } >"$work/again.txt"
    loop "$work/again.txt"
    expect_exit "started again: brand, level and balance kept ($balance)" 0 $?
    ;;
  walk_and_look)
    start_xvfb
    play walk_and_look.txt
    expect_exit "walk and look script" 0 $?
    png differs start.png walked.png $shapes_view 10
    # Only the rounded corners of the button show the moving view behind them.
    png same start.png walked.png $click_button 3
    png differs walked.png turned.png $shapes_view 10
    ;;
  typing_and_escape)
    start_xvfb
    play typing_and_escape.txt
    expect_exit "typing and escape script" 0 $?
    png differs start.png typed.png $name_field 2
    png same start.png typed.png $hint_panel 1
    png differs typed.png closed.png $hint_panel 20
    png colour closed.png $hint_panel "#BFD3E0" 6
    ;;
  window_size)
    start_xvfb
    play demo_click.txt --size 960x540
    expect_exit "demo at 960x540" 0 $?
    png size after.png 960 540
    # The UI keeps its layout, scaled by 0.75.
    png colour after.png 390 465 45 30 "#3BB273" 12
    png differs before.png after.png 30 64 285 27 3
    # F11 with no window manager: nobody resizes the window, though SDL says the display's size.
    # The picture stays whole at the window's size, a notice says why, and the option stays off.
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.0166667 --size 960x540 \
      --script "$scripts/fullscreen_refused.txt" >"$work/out" 2>&1
    expect_exit "F11 and the options row refused" 0 $?
    expect_output "the refusal is logged" "Fullscreen failed: the desktop did not resize the window"
    png size refused.png 960 540
    png varied refused.png 120 150 720 26 10       # the notice's text
    png varied refused_row.png 120 150 720 26 10   # again for the row's switch
    grep -qx "i Options.Fullscreen=0" "$work/data/settings" && pass "the option is stored off" \
      || { fail "the option is stored off"; cat "$work/data/settings"; }
    ;;
  unreadable_file)
    start_xvfb
    mkdir -p "$work/data/settings"
    timeout 120 "$bin" --data-dir "$work/data" --fixed-dt 0.0166667 --script "$scripts/unreadable_file.txt" \
      >"$work/out" 2>&1
    expect_exit "Quit on the message screen ends a run that could not start" 1 $?
    expect_output "the message names the file" "cannot read the settings file $work/data/settings: is a folder, not a file"
    [[ -d "$work/data/settings" ]] && pass "the folder is left alone" || fail "the folder was moved: $(ls "$work/data")"
    png size unreadable.png 1280 720
    png colour unreadable.png 130 450 300 30 "#202630" 12   # the message panel
    png colour unreadable.png 525 495 40 50 "#3BB273" 12    # the Quit button
    png varied unreadable.png 320 180 640 40 20            # the title is drawn
    png varied unreadable.png 300 330 680 40 20            # the reason is drawn
    ;;
  window_lifecycle)
    start_xvfb
    play f12.txt
    expect_exit "F12 script" 0 $?
    shot=$(ls "$work"/data/screenshots/screen_*.png 2>/dev/null | head -n1)
    if [[ -n "$shot" ]]; then pass "F12 wrote $(basename "$shot")"; png size "$shot" 1280 720; else fail "F12 wrote no screenshot"; fi
    # A fresh profile's first values (the shift's starting wallet) reach the disk however the run ends.
    # The shift: the map records the wall clock in every frame, so it always has something to save.
    timeout 60 "$bin" --data-dir "$work/frames" --scene GAME3D --frames 30 >"$work/out" 2>&1
    expect_exit "--frames ends the windowed game by itself" 0 $?
    [[ -f "$work/frames/settings" ]] && pass "settings flushed after --frames" || fail "settings not flushed after --frames"
    # A second run that changes nothing writes nothing: no backup turned over.
    timeout 60 "$bin" --data-dir "$work/frames" --scene GAME3D --frames 30 >"$work/out" 2>&1
    [[ ! -e "$work/frames/settings.bak" ]] && pass "a run that changes nothing leaves the settings alone" \
      || fail "a run that changes nothing rewrote the settings"
    "$bin" --data-dir "$work/term" >"$work/out" 2>&1 &
    game=$!
    for _ in $(seq 100); do grep -q "Window " "$work/out" && break; sleep 0.1; done
    sleep 0.5
    kill -TERM "$game"
    wait "$game"
    expect_exit "SIGTERM ends the windowed game cleanly" 0 $?
    [[ -f "$work/term/settings" ]] && pass "settings flushed on SIGTERM" || fail "settings not flushed on SIGTERM"
    # SDL would fall back to drawing nowhere; the game must refuse that instead.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$bin" --data-dir "$work/nodisplay" --scene Demo >"$work/out" 2>&1
    expect_exit "no display" 3 $?
    expect_output "no display suggests --headless" "--headless"
    ;;
  map_hire_and_again)
    # A plain start opens the map; a balance to spend is seeded in the settings file.
    start_xvfb
    mkdir -p "$work/data"
    printf 'forecourt-settings 1\ni shopcurrency=5000\nend 1\n' >"$work/data/settings"
    play_plain() { timeout 120 "$bin" --data-dir "$work/data" --fixed-dt 0.0166667 --script "$scripts/$1" >"$work/out" 2>&1; }
    play_plain map_hire.txt
    expect_exit "map: level up and hire" 0 $?
    png size map_start.png 1280 720
    png differs map_start.png map_hired.png 520 6 240 52 3
    # The hired worker appears in the row under the first station's marker.
    png differs map_start.png map_hired.png 225 595 60 35 3
    png varied map_dialog.png 360 180 560 360 10
    play_plain map_again.txt
    expect_exit "map: started again, purchases kept, shift started" 0 $?
    png varied shift_from_map.png 300 200 680 300 20
    ;;
  map_words)
    # A purchase short of coins says how much is missing; after an hour away the map lists what
    # the money boxes gained.
    start_xvfb
    mkdir -p "$work/data"
    printf 'forecourt-settings 1\ni shopcurrency=5000\nend 1\n' >"$work/data/settings"
    play_plain() { timeout 120 "$bin" --data-dir "$work/data" --fixed-dt 0.0166667 --script "$scripts/$1" >"$work/out" 2>&1; }
    play_plain map_words.txt
    expect_exit "map: the purchase short of coins shows its notice" 0 $?
    # The notice is drawn: a dark strip with light text near the bottom.
    png varied words_short.png 300 620 680 60 10
    # Every stored moment of a money box an hour back (stored moments count 100 ns ticks).
    moved="$work/data/settings.moved"
    while IFS= read -r line; do
      if [[ "$line" =~ ^(s\ MoneyBoxLastTime_GasStation_[0-9]+=)(-?[0-9]+)$ ]]; then
        echo "${BASH_REMATCH[1]}$(( BASH_REMATCH[2] - 36000000000 ))"
      else
        echo "$line"
      fi
    done <"$work/data/settings" >"$moved"
    mv "$moved" "$work/data/settings"
    play_plain map_away.txt
    expect_exit "map: the away panel lists the gains" 0 $?
    expect_output "the log sums the gains" "Away 1 h 0 min: the money boxes gained"
    png differs words_away.png words_away_closed.png 300 230 680 260 10
    ;;
  map_traffic)
    # At the start zoom (city x = 255 + 0.64 (x + 600), y = 555 - 0.64 (y + 300) on screen).
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene game --fixed-dt 0.1 --seed 3 --script "$scripts/map_traffic.txt" \
      >"$work/out" 2>&1
    expect_exit "map traffic runs" 0 $?
    # The buses round the western blocks and the cars up the middle avenue move on.
    png differs traffic_a.png traffic_b.png 128 374 255 14 2
    png differs traffic_a.png traffic_b.png 628 70 24 550 1
    # A block inside a loop, and the markers beside the routes with their labels, stay as they were.
    png same traffic_a.png traffic_b.png 138 262 105 100 1
    png same traffic_a.png traffic_b.png 452 283 120 85 1
    png same traffic_a.png traffic_b.png 196 128 120 86 1
    png same traffic_a.png traffic_b.png 708 488 120 85 1
    png same traffic_a.png traffic_b.png 1092 370 120 85 1
    ;;
  store_shots)
    # The store-page pictures: one per car body, drawn by the window, and the run ends by itself.
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --store-shots --fixed-dt 0.0166667 >"$work/out" 2>&1
    expect_exit "store shots end the run" 0 $?
    for body in Sedan Hatchback Pickup Van; do
      shot="$work/data/screenshots/screen_${body}_store_1280x800.png"
      if [[ -f "$shot" ]]; then pass "store shot of the $body"; else fail "no store shot of the $body"; cat "$work/out"; continue; fi
      png size "$shot" 1280 800
      # The car fills the middle; the sky above it is plain.
      png varied "$shot" 400 250 480 350 12
      png colour "$shot" 0 0 1280 80 "#BFD4E0" 12
    done
    png differs "$work/data/screenshots/screen_Sedan_store_1280x800.png" \
      "$work/data/screenshots/screen_Van_store_1280x800.png" 400 250 480 350 4
    expect_output "each picture is logged" "Took screenshot to: $work/data/screenshots/screen_Van_store_1280x800.png"
    ;;
  rewards)
    start_xvfb
    rewards() {  # rewards SCRIPT: the map at 10 frames a second, same data folder each run
      timeout 120 "$bin" --data-dir "$work/data" --scene game --fixed-dt 0.1 --seed 5 --script "$1" --log-level debug \
        >"$work/out" 2>&1
    }
    stored() { sed -n "s/^[is] $1=//p" "$work/data/settings"; }
    rewards "$scripts/rewards_claim.txt"
    expect_exit "claim the free reward, a video closed early and one watched, a spin" 0 $?
    expect_output "the wheel's pointer ticks through the sound player" "Sound played: wheel_tick"
    # 500 to start, 500 free, 2000 for the watched video, 100 to 2000 from the wheel.
    balance=$(stored shopcurrency)
    [[ "$balance" -ge 3100 && "$balance" -le 5000 ]] && pass "the wheel paid into the wallet ($balance)" || fail "balance '$balance'"
    claims="$(stored timebaseditem_0) $(stored timebaseditem_1) $(stored WheelOfFortune_TimeBasedItem)"
    png colour video_early.png 300 170 680 360 "#1F8A8A" 40
    png differs casino.png spinning.png 250 200 400 380 8
    png differs spinning.png result.png 380 210 520 300 8
    # A restart: the countdowns carry on from the stored claims, and nothing is paid twice.
    printf 'wait 1s\nscreenshot restarted.png\nclick MapOverlay/MapUI/MapHud/TopBar/FreeRewardSlot/BtnFreeReward\nwait 2\nexpect MapOverlay/MapUI/MapHud/TopBar/Wallet/CurrencyLabel "%s"\nquit\n' \
      "$balance" >"$work/restart.txt"
    rewards "$work/restart.txt"
    expect_exit "after a restart the claimed free reward waits and pays nothing" 0 $?
    after="$(stored timebaseditem_0) $(stored timebaseditem_1) $(stored WheelOfFortune_TimeBasedItem)"
    [[ "$after" == "$claims" ]] && pass "the stored claims were kept, not restarted" || fail "claims '$claims' became '$after'"
    # The reward buttons show countdowns now where they said "FREE!" and "+2000" at the first start.
    png differs start.png restarted.png 776 6 350 52 4
    ;;
  gl_render)
    start_xvfb
    "$bin" --gtest_filter='GlRender*' >"$work/out" 2>&1
    expect_exit "GL render tests" 0 $?
    if grep -q "SKIPPED" "$work/out"; then fail "GL render tests skipped under Xvfb"; cat "$work/out"; fi
    ;;
  headless_script)
    "$bin" --headless --data-dir "$work/data" --scene Demo --fixed-dt 0.0166667 --script "$scripts/demo_click.txt" \
      >"$work/out" 2>&1
    expect_exit "demo click script headless" 0 $?
    for picture in before.png after.png; do
      size=$(png_size "$picture" 2>/dev/null)
      [[ "$size" == "1280x720" ]] && pass "headless $picture is a blank 1280x720 PNG" || fail "headless $picture: '$size'"
    done
    ;;
  script_errors)
    run() {  # run NAME EXPECTED_CODE SCRIPT_TEXT
      printf '%s\n' "$3" >"$work/case.txt"
      "$bin" --headless --data-dir "$work/data" --scene Demo --fixed-dt 0.02 --frames 600 --script "$work/case.txt" \
        >"$work/out" 2>&1
      expect_exit "$1" "$2" $?
    }
    run "unknown command" 2 $'wait 1\n# fine\njump 3'
    expect_output "unknown command names file and line" "case.txt:3: unknown command 'jump'"
    run "unknown key" 2 'press Hyper'
    expect_output "unknown key is named" "unknown key 'Hyper'"
    run "failed expectation" 4 $'wait 2\nexpect UI/Panel/Status "Clicked 9 times"'
    expect_output "failed expectation says what was shown" "case.txt:2: 'UI/Panel/Status' shows \"Not clicked yet\""
    run "click on a missing object" 4 $'wait 2\nclick UI/NoSuchButton'
    expect_output "missing object is named" "no active object 'UI/NoSuchButton'"
    "$bin" --headless --data-dir "$work/data" --script "$work/no-such-script.txt" >"$work/out" 2>&1
    expect_exit "missing script file" 2 $?
    expect_output "missing script file is named" "no-such-script.txt"
    ;;
  shift_person)
    # A person's first shift in first person: one car from its arrival to its departure. Small and
    # at 20 frames a game second, so that it stays quick.
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.05 --size 640x360 --seed 1 --script "$scripts/shift_person.txt" \
      >"$work/out" 2>&1
    expect_exit "person's shift script" 0 $?
    settled=$(grep -c "settled at the cash desk" "$work/out")
    [[ "$settled" -eq 1 ]] && pass "one order settled" || fail "$settled orders settled"
    # "Order # N settled at the cash desk: COST, paid AMOUNT": the amount is the cost cut to a whole number.
    cost=$(sed -n 's/.*settled at the cash desk: \([0-9.]*\), paid.*/\1/p' "$work/out" | head -n1)
    paid=$(sed -n 's/.*settled at the cash desk: .*, paid \([0-9]*\).*/\1/p' "$work/out" | head -n1)
    [[ -n "$cost" && "$paid" == "${cost%%.*}" ]] && pass "paid $paid for $cost" || fail "paid '$paid' for '$cost'"
    expect_output "the shift earned what was paid" "Shift over. You earned $paid"
    wallet=$(sed -n 's/^i shopcurrency=//p' "$work/data/settings")
    [[ "$wallet" == "$((500 + paid))" ]] && pass "wallet grew by $paid" || fail "wallet is '$wallet', expected $((500 + paid))"
    # Regions at 640x360: half the 1280x720 layout.
    png size arrived.png 640 360
    png differs start.png joystick.png 150 60 340 200 5
    png varied arrived.png 210 165 260 80 12
    png colour order.png 195 110 240 20 "#1E2430" 25
    png varied hose_in.png 350 75 150 125 8
    png colour desk_panel.png 180 190 75 20 "#3373D9" 30
    png colour desk_panel.png 165 220 300 30 "#1E2430" 20
    # The score went from 0 to the amount; the car at pump 1 left.
    png differs hose_in.png full.png 85 10 35 28 8
    png differs arrived.png departed.png 300 170 70 55 8
    png colour result.png 165 210 300 15 "#1E2430" 25
    ;;
  newcomer)
    # A first start played by the guidance alone: from each hint the player turns toward the
    # marker, walks until the context button shows and presses the context key; the first car is
    # served. Small and at 20 frames a game second.
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.05 --size 960x540 --seed 1 \
      --script "$scripts/newcomer_first_car.txt" >"$work/out" 2>&1
    expect_exit "newcomer's first shift" 0 $?
    hints=$(grep -o 'Tutorial hint [0-9] of 7' "$work/out" | tr -d '\n')
    expected=$(for i in 1 2 3 4 5 6 7; do printf 'Tutorial hint %s of 7' "$i"; done)
    [[ "$hints" == "$expected" ]] && pass "every hint, in order" || fail "hints shown: '$hints'"
    expect_output "the first car served" "cars served: 1"
    # Regions at 960x540: three quarters of the 1280x720 layout. The help over the forecourt; each
    # context button in its colour where the walk stopped (order amber, desk blue, hose out green).
    png size help.png 960 540
    png differs step1_wait.png help.png 150 40 660 460 10
    png colour help.png 160 470 60 4 "#1E2430" 25
    png differs step1_wait.png overview_ring.png 150 150 660 280 10
    png colour step2_in_bay.png 900 317 40 4 "#FFB400" 30
    png colour step4_in_bay.png 900 484 40 3 "#3373D9" 30
    png colour step6_hose_out.png 900 428 40 3 "#3BB273" 30
    png differs step6_hose_out.png departed.png 150 150 660 280 10
    ;;
  keyboard_shift)
    # Headless: the keys reach the game exactly as the window's do, and the figures tell the story.
    if grep -Eq '^(click|click-at|drag|look)( |$)' "$scripts/keyboard_shift.txt"; then
      fail "the keyboard shift uses the mouse"
    else
      pass "the keyboard shift uses no mouse"
    fi
    timeout 120 "$bin" --headless --data-dir "$work/data" --scene GAME3D --fixed-dt 0.05 --seed 1 \
      --script "$scripts/keyboard_shift.txt" >"$work/out" 2>&1
    expect_exit "keyboard-only shift script" 0 $?
    expect_output "the car was served" "cars served: 1"
    settled=$(grep -c "settled at the cash desk" "$work/out")
    [[ "$settled" -eq 1 ]] && pass "its order settled at the cash desk" || fail "$settled orders settled"
    paid=$(sed -n 's/.*settled at the cash desk: .*, paid \([0-9]*\).*/\1/p' "$work/out" | head -n1)
    expect_output "the shift ended from the menu with what was paid" "Shift over. You earned $paid"
    # The car is served before the menu: the panels take Return and Space with no Tab first.
    if sed '/BtnHoseOut/q' "$scripts/keyboard_shift.txt" | grep -Eq '^tap Tab'; then
      fail "the keyboard shift needs Tab to serve its car"
    else
      pass "the keyboard shift serves its car with no Tab"
    fi
    # The same car with a game controller alone, with no D-pad: A does every step.
    if grep -Eq '^(click|click-at|drag|look|tap|press)( |$)|^pad tap dp' "$scripts/gamepad_first_car.txt"; then
      fail "the pad's first car uses more than the sticks and A"
    else
      pass "the pad's first car uses only the sticks and A"
    fi
    rm -rf "$work/data"
    timeout 120 "$bin" --headless --data-dir "$work/data" --scene GAME3D --fixed-dt 0.05 --seed 1 \
      --script "$scripts/gamepad_first_car.txt" >"$work/out" 2>&1
    expect_exit "pad-only first car script" 0 $?
    expect_output "the pad's car was served" "cars served: 1"
    settled=$(grep -c "settled at the cash desk" "$work/out")
    [[ "$settled" -eq 1 ]] && pass "the pad settled its order at the desk" || fail "$settled orders settled by pad"
    ;;
  gamepad)
    # The script's virtual controller, seen by the game as a real one plugged in while it runs.
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.05 --size 640x360 --seed 1 \
      --script "$scripts/gamepad_shift.txt" >"$work/out" 2>&1
    expect_exit "gamepad shift script" 0 $?
    expect_output "plugged in" "Gamepad connected: Forecourt virtual pad"
    expect_output "pulled out" "Gamepad removed: Forecourt virtual pad"
    # Regions at 640x360. The stick walked and turned the view; A took the order and put the hose
    # in (pump 1's slot shows the coin of an order to pay).
    png differs pad_start.png pad_walked.png 120 60 400 200 10
    png differs pad_walked.png pad_turned.png 120 60 400 200 10
    png colour pad_order_ring.png 221 256 2 16 "#FFB400" 20
    png differs pad_walked.png pad_resumed.png 185 315 55 35 8
    # Start paused with the ring on Resume; the D-pad moved it to Options; B resumed.
    png colour pad_paused.png 231 135 2 16 "#FFB400" 20
    png colour pad_paused_ring.png 231 175 2 16 "#FFB400" 20
    png differs pad_paused.png pad_paused_ring.png 231 175 2 16 40
    png differs pad_paused.png pad_resumed.png 215 80 210 200 10
    timeout 120 "$bin" --data-dir "$work/data" --scene game --fixed-dt 0.0166667 \
      --script "$scripts/gamepad_map.txt" >"$work/out" 2>&1
    expect_exit "gamepad map script" 0 $?
    plugged=$(grep -c "Gamepad connected" "$work/out")
    [[ "$plugged" -eq 2 ]] && pass "plugged in twice" || fail "plugged in $plugged times"
    # The ring on the top bar's first button (the brand's), then right to the nearest: Stats.
    png colour pad_map_ring.png 5 10 2 40 "#FFB400" 20
    png colour pad_map_ring_moved.png 271 10 2 40 "#FFB400" 20
    # Down past the next goal's line to Old Mill's marker; A selected it and its for-sale card came up beside it.
    # The ring frames the pin as drawn on the zoomed map (a ring sized as unzoomed stood off it).
    png colour pad_map_marker.png 484 280 2 40 "#FFB400" 20
    png differs pad_map_marker.png pad_map_station.png 600 268 140 65 20
    png colour pad_map_menu.png 462 380 4 50 "#FFB400" 20
    png differs pad_map_menu.png pad_map_closed.png 420 190 440 340 10
    ;;
  tutorial)
    # A first start runs the tutorial through the first served car, seven hints in order; the
    # next start on the same data folder shows none, and there the control choice and the look
    # stick are tried by hand. Small and at ten frames a game second.
    start_xvfb
    tutorial_play() {
      local script="$1"; shift
      timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.1 --size 960x540 --seed 1 \
        --script "$scripts/$script" "$@" >"$work/out" 2>&1
    }
    tutorial_play tutorial_first_start.txt --autoplay
    expect_exit "first start: the seven hints, one per step" 0 $?
    hints=$(grep -o 'Tutorial hint [0-9] of 7' "$work/out" | tr -d '\n')
    expected=$(for i in 1 2 3 4 5 6 7; do printf 'Tutorial hint %s of 7' "$i"; done)
    [[ "$hints" == "$expected" ]] && pass "seven hints in order" || fail "hints shown: '$hints'"
    expect_output "the tutorial ended" "Tutorial over"
    grep -q "^i IsNeedTutorial=0$" "$work/data/settings" && pass "shown once is stored" || fail "no IsNeedTutorial=0 in settings"
    # Regions at 960x540: three quarters of the 1280x720 layout. The panel under the clock, its
    # text changing with each step, and gone once the last hint has been read.
    png size hint1.png 960 540
    png colour hint1.png 200 71 560 4 "#1E2430" 25
    png colour hint7.png 200 71 560 4 "#1E2430" 25
    png differs hint1.png hint2.png 170 82 620 22 3
    png differs hint3.png hint4.png 170 82 620 22 3
    png differs hint6.png hint7.png 170 82 620 22 3
    png differs hint7.png after.png 200 71 560 4 10
    tutorial_play tutorial_next_start.txt
    expect_exit "next start" 0 $?
    if grep -q "Tutorial hint" "$work/out"; then fail "the next start showed the tutorial again"; else pass "no tutorial on the next start"; fi
    png differs hint1.png next_start.png 200 71 560 4 10
    # The control choice over the forecourt, then the shift again with the look stick on the right.
    png colour controls.png 300 132 360 4 "#1E2430" 25
    png differs controls.png back_in_shift.png 300 170 360 200 10
    png varied back_in_shift.png 840 190 100 100 3
    # A drag on the look stick turns the view; the HUD stays where it was.
    png differs back_in_shift.png turned.png 200 160 560 200 10
    png same back_in_shift.png turned.png 820 72 120 32 2
    ;;
  attendants_serve)
    # A saved game with two staffed workplaces (levels 1 and 5): in an autoplayed five-minute shift
    # both attendants serve cars, and the shift only reads the save.
    mkdir -p "$work/data"
    cp "$here/data/two_attendants.xml" "$work/data/GasStation.xml"
    "$bin" --headless --scene GAME3D --autoplay --frames 18000 --fixed-dt 0.0166667 --seed 1 --data-dir "$work/data" \
      >"$work/out" 2>&1
    expect_exit "autoplayed shift with two attendants" 0 $?
    served=$(sed -n 's/^served by attendants: //p' "$work/out")
    [[ "$served" -ge 2 ]] && pass "served by attendants: $served" || fail "served by attendants: '$served'"
    for who in "attendant 1 (level 1)" "attendant 2 (level 5)"; do
      n=$(sed -n "s/^  $who: //p" "$work/out")
      [[ "$n" -ge 1 ]] && pass "$who served $n" || fail "$who served '$n'"
    done
    cmp -s "$here/data/two_attendants.xml" "$work/data/GasStation.xml" && pass "the save is untouched" || fail "the shift rewrote the save"
    ;;
  statistics_screen)
    # Three shifts played by the autopilot (the economy run of three days), then the map in the
    # window: the statistics list them and draw the wallet's line; Escape closes the screen.
    start_xvfb
    timeout 120 "$bin" --simulate-economy 3 --policy casual --seed 1 --data-dir "$work/data" --report "$work/report" \
      >"$work/sim" 2>&1
    expect_exit "three simulated days" 0 $?
    [[ $(grep -c "^shift	" "$work/data/statistics") == 3 ]] && pass "three shifts recorded" || fail "shifts recorded: $(grep -c "^shift	" "$work/data/statistics")"
    # Only the statistics go on to the window: the simulated days' saved game and settings hold
    # moments on the simulation's own calendar, and on a later real date the map would open with
    # its "While you were away" panel over the top bar.
    mkdir -p "$work/window"
    cp "$work/data/statistics" "$work/window/statistics"
    timeout 120 "$bin" --data-dir "$work/window" --scene game --fixed-dt 0.0166667 \
      --script "$scripts/statistics_screen.txt" >"$work/out" 2>&1
    expect_exit "statistics screen script" 0 $?
    # Rows of text on the left, the line on the right.
    png varied stats_open.png 70 170 540 60 20
    png differs stats_map.png stats_open.png 660 430 520 170 10
    png differs stats_open.png stats_closed.png 60 150 560 300 10
    ;;
  attendants_at_work)
    # The same save in the window, small and at ten frames a game second: the figures at work, and
    # the second attendant's button switched off and on again. A later shift: in the first the
    # tutorial's one car waits at a pump of the player's, who does not serve it here.
    start_xvfb
    mkdir -p "$work/data"
    cp "$here/data/two_attendants.xml" "$work/data/GasStation.xml"
    printf 'forecourt-settings 1\ni IsNeedTutorial=0\nend 1\n' >"$work/data/settings"
    timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.1 --size 640x360 --seed 1 \
      --script "$scripts/attendants_at_work.txt" >"$work/out" 2>&1
    expect_exit "attendants at work script" 0 $?
    png size at_work.png 640 360
    # Down the island: the cars and the attendants came; the level 5 one walks past close by.
    png differs start.png at_work.png 260 120 200 110 6
    png differs start.png passing.png 0 110 180 180 20
    # The second button's picture (a green tick badge, then a red bar) and back.
    png differs at_work.png switched_off.png 252 234 32 32 20
    png same at_work.png switched_off.png 180 234 32 32 2
    png same at_work.png switched_on.png 252 234 32 32 2
    ;;
  location_world)
    # The city's world zones in the window: the far verge's fog takes over from the station's as
    # the player crosses the road, the roadworks' lamps light on that side, the bus stop's
    # passengers wait. Small and at 20 frames a game second, so that it stays quick.
    start_xvfb
    timeout 120 "$bin" --data-dir "$work/data" --scene Location_City --fixed-dt 0.05 --size 640x360 --seed 1 \
      --script "$scripts/location_world.txt" >"$work/out" 2>&1
    expect_exit "location world script" 0 $?
    if grep -q "\[error\]" "$work/out"; then fail "errors logged:"; grep "\[error\]" "$work/out"; else pass "no errors"; fi
    if grep -q "no shift to push back" "$work/out"; then fail "a border found no shift"; else pass "the borders found the shift"; fi
    png size hazy.png 640 360
    # Standing still on the far verge: the canopy's fascia and the tower behind fade into its air
    # (both above the cars and below the first shift's hint panel).
    png differs entered.png hazy.png 330 100 300 20 6
    png differs entered.png hazy.png 255 82 45 25 4
    # The roadworks' left lamp, dark from the road and lit from their own side of it.
    png colour dark.png 281 186 6 6 "#302D26" 30
    png colour lit.png 352 186 8 7 "#887535" 30
    png varied busstop.png 160 160 340 130 10
    ;;
  shift_autoplay)
    # The autopilot plays the first minute and a half of a shift in the window (small, ten frames a
    # game second, so that it stays quick) in every location the game has, or in the shift scene
    # itself while there is none: it serves several cars in each.
    start_xvfb
    scenes=$("$bin" --headless --scene '?' --data-dir "$work/list" 2>&1 | sed -n 's/.*(scenes: \(.*\))$/\1/p' |
      tr ',' '\n' | tr -d ' ' | grep '^Location_')
    [[ -z "$scenes" ]] && scenes=GAME3D
    for scene in $scenes; do
      timeout 120 "$bin" --data-dir "$work/data-$scene" --scene "$scene" --fixed-dt 0.1 --seed 1 --size 480x270 \
        --autoplay --script "$scripts/shift_autoplay.txt" >"$work/out" 2>&1
      expect_exit "autoplayed shift in $scene" 0 $?
      served=$(sed -n 's/^cars served: //p' "$work/out")
      [[ "${served:-0}" -ge 3 ]] && pass "$scene: autopilot served $served cars" || fail "$scene: autopilot served '${served}' cars"
      if grep -q "\[error\]" "$work/out"; then fail "$scene: errors logged:"; grep "\[error\]" "$work/out"; else pass "$scene: no errors"; fi
      png size early.png 480 270
      # The score box: 0 at first, then what the cars paid.
      png differs early.png late.png 55 8 35 20 8
      png varied late.png 100 90 280 100 10
      mv early.png "early-$scene.png"
      mv late.png "late-$scene.png"
    done
    ;;
  shift_sound)
    # The autopilot's shift in the city as the player hears it, recorded through SDL's disk audio
    # driver from the moment the sound device opens (just after the first frame): the place is
    # never silent for a second, the loudest moment (the player's own work at the pump) peaks
    # between -12 and -3 dBFS, and nothing clips. At ten game seconds a twentieth of a second of
    # frame time the shift's sounds come thick and fast, which is what the limiter is for.
    start_xvfb
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/shift.raw"
    timeout 120 "$bin" --data-dir "$work/data" --scene Location_City --fixed-dt 0.05 --seed 1 --size 480x270 \
      --autoplay --frames 1200 >"$work/out" 2>&1
    expect_exit "autoplayed shift with sound" 0 $?
    served=$(sed -n 's/^cars served: //p' "$work/out")
    [[ "${served:-0}" -ge 1 ]] && pass "autopilot served $served cars" || fail "autopilot served '${served}' cars"
    if "$check" "$work/shift.raw" 44100 2 1.0 -12 -3; then pass "sound levels"; else fail "sound levels"; fi
    if command -v sox >/dev/null; then sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/shift.raw" -n stats 2>&1 | head -8; fi
    ;;
  multisampling_option)
    # On the software renderer: off until the player picks 2x, which the next start takes; a
    # value the row does not offer falls back to the renderer's choice.
    start_xvfb
    shift_play() {
      timeout 120 "$bin" --data-dir "$work/data" --scene GAME3D --fixed-dt 0.0166667 "$@" >"$work/out" 2>&1
    }
    shift_play --script "$scripts/multisampling_pick.txt"
    expect_exit "multisampling picked" 0 $?
    expect_output "a software renderer starts without" "Multisampling off"
    grep -qx "i Multisampling=2" "$work/data/settings" && pass "2x stored" || { fail "2x stored"; cat "$work/data/settings"; }
    shift_play --script "$scripts/multisampling_next_start.txt"
    expect_exit "multisampling on the next start" 0 $?
    expect_output "the next start draws with 2x" "Multisampling 2x"
    png varied multisampling_shift.png 200 250 880 300 10
    sed -i 's/^i Multisampling=.*/i Multisampling=3/' "$work/data/settings"
    shift_play --frames 3
    expect_output "a value not offered falls back" "Multisampling off"
    ;;
  *)
    echo "unknown scenario '$scenario'"; exit 2 ;;
esac
finish
