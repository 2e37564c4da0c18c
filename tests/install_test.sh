#!/usr/bin/env bash
# Installs both builds, and builds the example against each installed copy as a user's project would; against the
# DLL also a C client with clang-cl and lld-link, as with Microsoft's tools. Given a command that runs a Windows
# program, it runs the example built against the DLL from that example's own folder.
#
#     install_test.sh SOURCE NATIVE WIN32 CLANG_CL LLD_LINK KERNEL32_LIBRARY LLVM_DLLTOOL [RUN_WINDOWS_PROGRAM...]
set -euo pipefail
source=$1 native=$2 win32=$3 clangCl=$4 lldLink=$5 kernel32Library=$6 llvmDlltool=$7
runWindowsProgram=("${@:8}")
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
# The build put the package's DLL beside the program, which starts from there as it is.
if ((${#runWindowsProgram[@]})); then
    output=$("${runWindowsProgram[@]}" "$work/win32-example/example.exe") || {
        echo "The example built against the DLL's package did not run from its own folder (exit $?)." >&2
        exit 1
    }
    grep -F 'exp(1) = 2.71828182845904' <<<"$output"
else
    echo "This machine runs no Windows programs: the example built against the DLL is not run."
fi

# Microsoft's linker and lld-link take qvxen.lib under their default /SAFESEH, as they do not take MinGW's library.
# One who has only the package's module definition makes the same library from it, with -k, where the package keeps it.
mv "$work/win32/lib/qvxen.lib" "$work/installed.lib"
"$llvmDlltool" -m i386 -k -d "$work/win32/lib/qvxen.def" -l "$work/win32/lib/qvxen.lib"
cmp "$work/installed.lib" "$work/win32/lib/qvxen.lib"
cmake -G Ninja -S "$source/tests/windows/msvc_package" -B "$work/msvc-client" -DCMAKE_PREFIX_PATH="$work/win32" \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=X86 -DCMAKE_C_COMPILER="$clangCl" \
    -DCMAKE_C_COMPILER_TARGET=i686-pc-windows-msvc -DCMAKE_LINKER="$lldLink" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_C_STANDARD_LIBRARIES="$kernel32Library"
cmake --build "$work/msvc-client" --verbose >"$work/msvc-client.log" || { cat "$work/msvc-client.log" && exit 1; }
grep -F "$work/win32/lib/qvxen.lib" "$work/msvc-client.log"
imports=$(i686-w64-mingw32-objdump -p "$work/msvc-client/msvc_client.exe")
grep -F 'DLL Name: qvxeny3-6.0.dll' <<<"$imports"
grep -E ' qvxsPowx_64fc_A53$' <<<"$imports"
