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
    # Another installation may hold the package manager's locks for some minutes: wait for it rather than fail. The
    # installation waits by itself; the update of the lists cannot, and is tried again.
    local wait=(-o DPkg::Lock::Timeout=300) attempt
    for attempt in {1..30}; do
        "${as_root[@]}" apt-get "${wait[@]}" update -qq && break
        ((attempt < 30)) || exit 1
        sleep 10
    done
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# LLVM's dlltool writes the DLL's import library in Microsoft's format.
build_packages=(cmake ninja-build g++ g++-mingw-w64-i686-win32 llvm)
# Wine runs the Windows clients on the processor; clang-cl and lld-link build one as Microsoft's tools would.
developer_packages=("${build_packages[@]}" g++-multilib qemu-user googletest libmpfr-dev libmpc-dev wine wine32:i386
    clang clang-tools lld)
