#!/usr/bin/env bash
# Runs Windows clients under Wine, with a new prefix and a server of their own that ends with the test, and compares
# what each one's calls gave with what the same calls give on the shared object, made by a program for Linux.
set -euo pipefail
wine=$1 wineserver=$2 dllFolder=$3 folder=$4 sharedObjectCalls=$5
shift 5

# No display, no messages, and no offer to install what a program of this kind never needs.
export WINEPREFIX=$folder/wine WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' DISPLAY=
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w' EXIT
"$wineserver" -p
if ! "$wine" wineboot --init >"$folder/wineboot.log" 2>&1; then
    cat "$folder/wineboot.log"
    exit 1
fi

"$sharedObjectCalls" >"$folder/shared_object.txt"
# The DLL is found in the working folder.
cd "$dllFolder"
clients=()
for client in "$@"; do
    clients+=("$(basename "$client")")
    "$wine" "$client" >"$folder/${clients[-1]}.txt"
    if ! cmp -s "$folder/shared_object.txt" "$folder/${clients[-1]}.txt"; then
        echo "${clients[-1]} under Wine got other results than the shared object:"
        diff "$folder/shared_object.txt" "$folder/${clients[-1]}.txt" | head -n 20
        exit 1
    fi
done
echo "${clients[*]} got the shared object's results in $(grep -c ': status' "$folder/shared_object.txt") calls."
