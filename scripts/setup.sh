# shellcheck shell=bash
# What ./run and ./test share. Everything here writes to standard error and leaves standard input alone, so that both
# streams reach the program that is started afterwards.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    echo "== $*" >&2
}

missing_packages() {
    local wanted installed
    wanted=$(grep -Ev '^(#|$)' "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
    comm -23 <(echo "$wanted") <(echo "$installed")
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install what packages.txt lists yourself, if the build fails."
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then
        return
    fi

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "That needs root, and there is no sudo. Have them installed, then try again."
            exit 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source must not stop an install that the others can serve.
    "${as_root[@]}" apt-get update -q || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qy --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
} >&2 </dev/null

# Takes the lock of a build folder and configures it if it never was. Two commands started together take turns.
enter_build() {
    local preset=$1
    folder=$root/build/$preset
    mkdir -p "$folder"
    exec 9>"$folder/.lock"
    flock 9
    if [[ ! -f $folder/build.ninja ]]; then
        say "Building for the first time ($preset). This takes some minutes."
        cmake -S "$root" --preset "$preset"
    fi
}

# build PRESET TARGET...
build() (
    enter_build "$1"
    shift
    cmake --build "$folder" --target "$@"
) >&2 </dev/null

# has_target PRESET TARGET: whether that build knows the target.
has_target() (
    enter_build "$1"
    ninja -C "$folder" -t query "$2" >/dev/null 2>&1
) >&2 </dev/null
