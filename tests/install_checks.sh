#!/usr/bin/env bash
# The game as a player or a packager installs it: install_checks.sh BUILD_DIR SOURCE_DIR
# Installs into a temporary prefix and plays the installed binary from another working folder,
# headless and in a window; validates the desktop entry, the AppStream file and the manual page
# against --help; builds the Debian package, has lintian check it and compares its tree with the
# install's.
set -u
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$source_dir/tests/support/checks.sh"
for tool in desktop-file-validate appstreamcli lintian dpkg-deb dpkg-parsechangelog cpack man; do
  command -v "$tool" >/dev/null || { echo "FAIL $tool is missing: run scripts/install-deps"; exit 1; }
done
app_id="example.forecourt.Forecourt"
version=$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$build/generated/Version.h")
prefix="$work/prefix"
unset LD_LIBRARY_PATH

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  echo "FAIL cmake --install:"; cat "$work/install.log"; exit 1
fi
game="$prefix/games/forecourt"
[[ -x "$game" ]] && pass "the binary is installed in games/" || { fail "no $game"; finish; }
# Every file with its size, mode and time: the runs below must leave all of it as it is.
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot >"$work/before"

mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || exit 1
run() {  # run NAME EXPECTED_CODE -- command...
  local name="$1" expected="$2"; shift 3
  "$@" >"$work/out" 2>&1
  local code=$?
  if [[ $code -eq $expected ]]; then pass "$name"; else fail "$name: exit $code, expected $expected"; cat "$work/out"; fi
}
run "installed binary plays a headless shift from another folder" 0 -- \
  "$game" --headless --scene GAME3D --frames 60 --data-dir "$work/data"
run "version" 0 -- "$game" --version
if commit=$(git -C "$source_dir" rev-parse HEAD 2>/dev/null); then
  grep -qE "^forecourt $version \(commit $commit(-dirty)?\)$" "$work/out" && pass "--version names the version and the commit" \
    || { fail "--version does not say 'forecourt $version (commit $commit)':"; cat "$work/out"; }
fi

# The installed data is the one read: a broken copy of it is named, --assets still overrides it.
cp -a "$prefix" "$work/copy"
echo "<broken" >"$work/copy/share/forecourt/network/stations.xml"
run "a broken installed data file stops the start" 1 -- "$work/copy/games/forecourt" --headless --frames 5 --data-dir "$work/data2"
grep -qF "$work/copy/share/forecourt/network/stations.xml" "$work/out" && pass "the error names the installed data file" \
  || { fail "the error does not name the installed data file:"; cat "$work/out"; }
run "--assets overrides the installed data" 0 -- \
  "$work/copy/games/forecourt" --headless --frames 5 --data-dir "$work/data2" --assets "$source_dir/data"

# One windowed frame: the window module is found in its private folder, not beside the binary.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
if [[ -s "$work/display" ]]; then
  DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy run "installed binary opens its window for a frame" 0 -- \
    timeout 120 "$game" --frames 1 --data-dir "$work/data"
else
  fail "Xvfb did not start"; cat "$work/xvfb.log"
fi

snapshot >"$work/after"
if diff "$work/before" "$work/after" >"$work/diff"; then pass "nothing was written under the prefix"; else
  fail "the runs changed the installed tree:"; cat "$work/diff"; fi
[[ -f "$work/data/settings" ]] && pass "the runs kept their files in the data folder" || fail "no settings in the data folder"

# Desktop integration.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" >"$work/out" 2>&1 && [[ ! -s "$work/out" ]] && pass "desktop-file-validate" \
  || { fail "desktop-file-validate:"; cat "$work/out"; }
appstreamcli validate --no-net "$metainfo" >"$work/out" 2>&1 && pass "appstreamcli validate --no-net" \
  || { fail "appstreamcli validate:"; cat "$work/out"; }
grep -qxF "Exec=$game" "$desktop" && pass "the desktop entry starts the installed binary" \
  || { fail "the desktop entry's Exec is not $game:"; grep Exec "$desktop"; }
grep -qxF "Icon=$app_id" "$desktop" && grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  && grep -qF "<id>$app_id</id>" "$metainfo" && pass "desktop entry, icon and metainfo share the id $app_id" \
  || fail "the desktop entry, icon and metainfo do not share the id $app_id"
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  dims=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [[ "$dims" == "${size}x${size}" ]] && pass "icon $size is ${size}x${size}" || fail "icon $size is '$dims'"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" 2>/dev/null && pass "scalable icon" || fail "no scalable icon"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Date)" +%F)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
grep -qF "<release version=\"$changelog_version\" date=\"$changelog_date\">" "$metainfo" && [[ "$changelog_version" == "$version" ]] \
  && pass "changelog, metainfo and build agree on release $version of $changelog_date" \
  || fail "changelog ($changelog_version, $changelog_date), metainfo and build ($version) disagree on the release"

# The manual page: clean roff, and every option --help lists.
page="$prefix/share/man/man6/forecourt.6.gz"
warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
[[ -z "$warnings" ]] && pass "the manual page formats without warnings" || { fail "groff warnings:"; echo "$warnings"; }
MANWIDTH=200 man -l "$page" 2>/dev/null | col -b >"$work/man.txt"
"$game" --help >"$work/help.txt"
missing=""
while read -r option; do
  grep -qE -- "^ +$option( |$)" "$work/man.txt" || missing+=" $option"
done < <(grep -oE '^  --[a-z-]+' "$work/help.txt")
for section in "EXIT STATUS" ENVIRONMENT FILES; do grep -qx "$section" "$work/man.txt" || missing+=" [$section]"; done
[[ -z "$missing" ]] && pass "the manual page has every option of --help, the exit codes, the environment and the files" \
  || fail "the manual page lacks:$missing"

# The Debian package.
arch=$(dpkg --print-architecture)
deb="$work/pkg/forecourt_${version}_${arch}.deb"
if cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 && [[ -f "$deb" ]]; then
  pass "cpack builds $(basename "$deb")"
else
  fail "cpack did not build $deb:"; cat "$work/cpack.log"; finish
fi
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" >"$work/lintian"
grep -q "^E:" "$work/lintian" && { fail "lintian reports errors:"; cat "$work/lintian"; } || pass "lintian reports no errors"
[[ -s "$work/lintian" ]] && { echo "lintian says:"; cat "$work/lintian"; }
dpkg-deb -I "$deb" >"$work/control"
grep -qE "^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(preinst|postinst|prerm|postrm|config) " "$work/control" \
  && { fail "the package has maintainer scripts:"; cat "$work/control"; } || pass "no maintainer scripts"
grep -qE "^ Depends:.*libsdl2-2\.0-0.*" "$work/control" && pass "dependencies read off the linked libraries" \
  || { fail "no SDL2 among the dependencies:"; grep Depends "$work/control"; }
# The tree of the package is the install's (to /usr, stripped as packaged), file for file.
dpkg-deb -x "$deb" "$work/unpacked"
DESTDIR="$work/staged" cmake --install "$build" --prefix /usr --strip >"$work/install.log" 2>&1
listing() { (cd "$1" && find . -printf '%p %m %s\n' | sort); }
if diff <(listing "$work/unpacked") <(listing "$work/staged") >"$work/diff" && diff -r "$work/unpacked" "$work/staged" >>"$work/diff"; then
  pass "dpkg-deb -x gives the install's tree"
else
  fail "the package's tree differs from the install's:"; head -40 "$work/diff"
fi
finish
