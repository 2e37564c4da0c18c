#!/usr/bin/env bash
# Installs both builds, and builds the example against each installed copy as a user's project would.
set -euo pipefail
source=$1 native=$2 win32=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_example() {
    local build=$1 name=$2
    shift 2
    cmake --install "$build" --prefix "$work/$name"
    cmake -G Ninja -S "$source/examples" -B "$work/$name-example" -DCMAKE_PREFIX_PATH="$work/$name" "$@"
    cmake --build "$work/$name-example"
}

build_example "$native" native
"$work/native-example/example" | grep -F 'exp(1) = 2.71828182845904'

build_example "$win32" win32 --toolchain "$source/cmake/win32-toolchain.cmake"
# The program asks the DLL for the plain name, without the decoration that it was linked by.
imports=$(i686-w64-mingw32-objdump -p "$work/win32-example/example.exe")
grep -F 'DLL Name: qvxeny3-6.0.dll' <<<"$imports"
grep -E ' qvxsExp_64f_A53$' <<<"$imports"
