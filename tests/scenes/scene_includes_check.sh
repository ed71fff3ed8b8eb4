#!/usr/bin/env bash
# The build's rule for the scene folders (cmake/SceneIncludes.cmake) on one-line files: a folder
# includes its own headers and those of the folders it uses, and the build stops on any other.
set -u
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# folder | folders it uses | include line | expected
while IFS='|' read -r folder uses line expected; do
  rm -rf "$work/$folder" && mkdir -p "$work/$folder"
  printf '%s\n' "$line" >"$work/$folder/Part.cpp"
  if output=$(cmake -DFOLDER="$work/$folder" -DOWN="$folder" -DUSES="$uses" -P "$source_dir/cmake/SceneIncludes.cmake" 2>&1); then
    got=ok
  elif tr -s ' \n' ' ' <<<"$output" | grep -qF "Part.cpp: includes scenes/"; then
    got=refused
  else
    got="broken: $output"
  fi
  if [[ "$got" != "$expected" ]]; then
    echo "FAIL $folder (uses '$uses') with '$line': $got, expected $expected"; failed=1
  fi
done <<'CASES'
map|kit|#include "scenes/kit/ShiftSceneKit.h"|ok
map|kit|#include "scenes/map/MapSceneLayout.h"|ok
map|kit|#include "platform/core/GameObject.h"|ok
map|kit|#include "scenes/shift/ShiftSceneBuilder.h"|refused
map|kit|#  include "scenes/shift/ShiftSceneLook.h"|refused
kit||#include "scenes/map/MapScene.h"|refused
locations|kit|#include "scenes/GameScenes.h"|refused
shift|kit|#include "scenes/kitchen/Sink.h"|refused
locations|kit,shift|#include "scenes/shift/ShiftScene.h"|ok
CASES
[[ $failed == 0 ]] && echo "ok   scene folders include only what they link"
exit $failed
