# Sourced by the other scripts: moves to the project's root and offers install_packages and build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [test] installs what packages.txt lists and this machine lacks.
install_packages() {
    local filter='/^\[test\]/,$d' missing=() package
    [[ ${1:-} == test ]] && filter='/^\[/d'
    for package in $(sed -e '/^#/d' -e "$filter" scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        as_root=(sudo)
        echo "Some packages are missing. Installing them needs sudo, which may ask for your password."
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
