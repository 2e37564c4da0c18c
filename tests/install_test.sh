#!/usr/bin/env bash
# Installs both builds, and builds the example against each installed copy as a user's project would; against the
# DLL also a C client with clang-cl and lld-link, as with Microsoft's tools.
set -euo pipefail
source=$1 native=$2 win32=$3 clangCl=$4 lldLink=$5 kernel32Library=$6 llvmDlltool=$7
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
# The program asks for the name of the major version, which the installation holds beside the name for linking.
readelf --dynamic "$work/native-example/example" | grep -F 'Shared library: [libqvxen.so.6]'
test -L "$work/native/lib/libqvxen.so" -a -L "$work/native/lib/libqvxen.so.6"

# With the toolchain file that the package holds, as a project that has no checkout of the library would.
build_example "$win32" win32 --toolchain "$work/win32/lib/cmake/qvxen/win32-toolchain.cmake"
# The program asks the DLL for the plain name, without the decoration that it was linked by.
imports=$(i686-w64-mingw32-objdump -p "$work/win32-example/example.exe")
grep -F 'DLL Name: qvxeny3-6.0.dll' <<<"$imports"
grep -E ' qvxsExp_64f_A53$' <<<"$imports"

# Microsoft's linker and lld-link take qvxen.lib under their default /SAFESEH, as they do not take MinGW's library.
# A user who makes it from the module definition, with -k, gets the same library.
"$llvmDlltool" -m i386 -k -d "$work/win32/lib/qvxen.def" -l "$work/made.lib"
cmp "$work/made.lib" "$work/win32/lib/qvxen.lib"
cmake -G Ninja -S "$source/tests/windows/msvc_package" -B "$work/msvc-client" -DCMAKE_PREFIX_PATH="$work/win32" \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=X86 -DCMAKE_C_COMPILER="$clangCl" \
    -DCMAKE_C_COMPILER_TARGET=i686-pc-windows-msvc -DCMAKE_LINKER="$lldLink" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_C_STANDARD_LIBRARIES="$kernel32Library"
cmake --build "$work/msvc-client" --verbose >"$work/msvc-client.log" || { cat "$work/msvc-client.log" && exit 1; }
grep -F "$work/win32/lib/qvxen.lib" "$work/msvc-client.log"
imports=$(i686-w64-mingw32-objdump -p "$work/msvc-client/msvc_client.exe")
grep -F 'DLL Name: qvxeny3-6.0.dll' <<<"$imports"
grep -E ' qvxsPowx_64fc_A53$' <<<"$imports"
