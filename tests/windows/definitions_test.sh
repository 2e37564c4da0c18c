#!/usr/bin/env bash
# The DLL's module definition lists what the header declares and nothing else, each function by the name that a
# caller's compiler gives it on i386: _name@N, where N is the size of the arguments, written without the underscore.
set -euo pipefail
compiler=$1 nm=$2 definitions=$3 header=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t names < <(grep -oP 'QVX_CALL \K\w+(?=\()' "$header")
if ((${#names[@]} == 0)); then
    echo "$header declares no function." >&2
    exit 1
fi
# A caller that takes the address of every function declared asks the import library for each one by that name.
{
    echo '#include "qvxen.h"'
    echo 'void takeAddresses(void (**address)(void)) {'
    printf '    *address++ = (void (*)(void))&%s;\n' "${names[@]}"
    echo '}'
} >"$work/caller.c"
"$compiler" -c -I"$(dirname "$header")" "$work/caller.c" -o "$work/caller.o"
if ! diff <("$nm" --undefined-only --format=just-symbols "$work/caller.o" | sed -n 's/^__imp__//p' | sort) \
    <(sed '1,/^EXPORTS$/d' "$definitions" | sort); then
    echo "The module definition (>) does not list the names that a caller of the header asks for (<)."
    exit 1
fi
