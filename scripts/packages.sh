# Sourced by the other scripts.

# Installs those of the named Debian packages that are missing, or says which they are and stops.
need_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that the equivalents of these are installed: $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || sudo -v; }; then
            echo "Please install these packages, then run this again: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # A package of another architecture, such as wine32:i386, needs that architecture added first.
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^.*:\([a-z0-9]*\)$/\1/p' | sort -u); do
        if [[ $architecture != "$(dpkg --print-architecture)" ]] &&
            ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            "${as_root[@]}" dpkg --add-architecture "$architecture"
        fi
    done
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs apt-get through need_packages' as_root. While another process holds one of the package manager's locks it is
# tried again, five minutes at most: apt-get would wait by itself only for dpkg's lock, not for those of the lists and
# the downloads. Any other failure stops at once, with apt's reason. The C locale keeps the message of a held lock in
# the words that are looked for.
apt_get() {
    local errors waiting='' deadline=$((SECONDS + 300))
    until errors=$("${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1 >&3); do
        if [[ $errors != *'Could not get lock'* ]]; then
            printf '%s\n' "$errors" "apt-get $1 failed, so the packages were not installed." >&2
            exit 1
        elif ((SECONDS >= deadline)); then
            printf '%s\n' "$errors" "The package manager was still held after five minutes; run this again later." >&2
            exit 1
        elif [[ -z $waiting ]]; then
            printf '%s\n' "${errors%%$'\n'*}" "Waiting for the package manager, five minutes at most." >&2
            waiting=yes
        fi
        sleep 5
    done 3>&1
    [[ -z $errors ]] || printf '%s\n' "$errors" >&2
}

# LLVM's dlltool writes the DLL's import library in Microsoft's format.
build_packages=(cmake ninja-build g++ g++-mingw-w64-i686-win32 llvm)
# Wine runs the Windows clients on the processor; clang-cl and lld-link build one as Microsoft's tools would.
developer_packages=("${build_packages[@]}" g++-multilib qemu-user googletest libmpfr-dev libmpc-dev wine wine32:i386
    clang clang-tools lld)
