#!/usr/bin/env bash
# The game added to another build with add_subdirectory (a packager's or a tool's build): its
# generated header lands in its own build folder and points at its own data folder.
set -u
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/outer"
cat >"$work/outer/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
add_subdirectory("$source_dir" forecourt)
CMAKE
if ! cmake -S "$work/outer" -B "$work/build" -DFORECOURT_FRONTEND=OFF -DFORECOURT_TESTS=OFF -DFORECOURT_BENCH=OFF \
    >"$work/configure.log" 2>&1; then
  echo "FAIL configuring as a subproject:"; cat "$work/configure.log"; exit 1
fi
header="$work/build/forecourt/generated/Version.h"
if [[ ! -f "$header" ]]; then
  echo "FAIL no $header; generated files:"; find "$work/build" -name Version.h; exit 1
fi
if ! grep -qF "\"$source_dir/data\"" "$header"; then
  echo "FAIL $header does not point at $source_dir/data:"; cat "$header"; exit 1
fi
echo "ok   Version.h in the subproject's build folder, data folder $source_dir/data"
