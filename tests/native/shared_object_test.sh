#!/usr/bin/env bash
# The shared object exports what the header declares and nothing else, needs nothing, and has no state or start-up work.
# Programs linked to it ask for it by the name of its major version.
set -euo pipefail
library=$1 header=$2

diff <(grep -oP 'QVX_CALL \K\w+(?=\()' "$header" | sort) <(nm -D --format=just-symbols "$library" | sort)
if readelf --dynamic "$library" | grep -E 'NEEDED|INIT|FINI'; then exit 1; fi
if size -A "$library" | grep -E '^\.t?(data|bss) +[1-9]'; then exit 1; fi
readelf --dynamic "$library" | grep -F 'Library soname: [libqvxen.so.6]'
