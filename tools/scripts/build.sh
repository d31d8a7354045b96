# Shared by ./play and ./check, which source it from the project's root.

# install_packages [checks]: those of packages.txt above its comment, and with "checks" those below it too.
install_packages() {
    local wanted=() missing=() as_root=() line
    while read -r line; do
        if [[ $line == "#"* ]]; then
            [[ ${1:-} == checks ]] || break
        elif [[ -n $line ]]; then
            wanted+=("$line")
        fi
    done < packages.txt
    if ! command -v apt-get > /dev/null; then
        echo "This is not Debian. The build needs what Debian calls: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

configure_options=()

# build PRESET [TARGET...]; a folder that is new is set up with the options in the array configure_options, if any.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" "${configure_options[@]}"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
