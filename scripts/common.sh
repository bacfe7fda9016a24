# Sourced by every script: moves to the project's root and offers `need` and `build`.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# need GROUP...: installs whatever is missing from those groups of packages.txt.
need() {
    local group package wanted=() missing=() sudo=()
    for group in "$@"; do
        wanted+=($(sed -n "s/^$group  *//p" scripts/packages.txt))
    done
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Install what corresponds to these Debian packages," \
            "then use the presets of CMakePresets.json:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        exit 1
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
