#!/usr/bin/env bash
# Runs Windows clients under Wine and compares what each one's calls gave with what the same calls give on the shared
# object, made by a program for Linux; or runs one program from its own folder, as a user would start it. The tests
# share one prefix: `prefix` makes it anew before them and `end` ends its server after them, and no two of them may run
# at once, as each starts the prefix's server and ends it when it stops.
#
#     wine_test.sh WINE WINESERVER PREFIX prefix
#     wine_test.sh WINE WINESERVER PREFIX compare DLL_FOLDER FOLDER SHARED_OBJECT_CALLS CLIENT...
#     wine_test.sh WINE WINESERVER PREFIX run PROGRAM
#     wine_test.sh WINE WINESERVER PREFIX end
set -euo pipefail
wine=$1 wineserver=$2 action=$4
# No display, no messages, and no offer to install what a program of this kind never needs.
export WINEPREFIX=$3 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' DISPLAY=
shift 4

# Ends the server and every program that it still runs, and waits until they have gone.
end_server() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
}

# Starts the server of the prefix that the action prefix made, and ends it when the script stops.
start_server() {
    if [[ ! -d $WINEPREFIX ]]; then
        echo "There is no Wine prefix at $WINEPREFIX: make it first with the action prefix." >&2
        exit 1
    fi
    trap end_server EXIT
    "$wineserver" -p
}

case $action in
prefix)
    # A server that an interrupted test left would hold files of the old prefix open.
    [[ ! -d $WINEPREFIX ]] || end_server
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    trap end_server EXIT
    "$wineserver" -p
    log=$(dirname "$WINEPREFIX")/wineboot.log
    if ! "$wine" wineboot --init >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    ;;
end)
    [[ ! -d $WINEPREFIX ]] || end_server
    ;;
compare)
    dllFolder=$1 folder=$2 sharedObjectCalls=$3
    shift 3
    if (($# == 0)); then
        echo "No client was given to run." >&2
        exit 1
    fi
    mkdir -p "$folder"
    start_server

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
    ;;
run)
    program=$1
    start_server
    # Windows looks for the program's DLLs in its folder and in the system's; Wine also in those of WINEPATH, unset here.
    unset WINEPATH
    cd "$(dirname "$program")"
    "$wine" "./$(basename "$program")"
    ;;
*)
    echo "Unknown action $action: it is prefix, compare, run or end." >&2
    exit 1
    ;;
esac
