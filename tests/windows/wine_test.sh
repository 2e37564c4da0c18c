#!/usr/bin/env bash
# Runs the Windows clients under Wine, with a new prefix and a server of their own that ends with the test, and
# compares what their calls gave with what the same calls give on the shared object.
set -euo pipefail
wine=$1 wineserver=$2 dllFolder=$3 clients=$4 sharedObjectCalls=$5

# No display, no messages, and no offer to install what a program of this kind never needs.
export WINEPREFIX=$clients/wine WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' DISPLAY=
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w' EXIT
"$wineserver" -p
if ! "$wine" wineboot --init >"$clients/wineboot.log" 2>&1; then
    cat "$clients/wineboot.log"
    exit 1
fi

"$sharedObjectCalls" >"$clients/shared_object.txt"
# The DLL is found in the working folder.
cd "$dllFolder"
for client in imports by_name; do
    "$wine" "$clients/client_$client.exe" >"$clients/$client.txt"
    if ! cmp -s "$clients/shared_object.txt" "$clients/$client.txt"; then
        echo "client_$client.exe under Wine got other results than the shared object:"
        diff "$clients/shared_object.txt" "$clients/$client.txt" | head -n 20
        exit 1
    fi
done
echo "Both clients got the shared object's results in $(grep -c ': status' "$clients/shared_object.txt") calls."
