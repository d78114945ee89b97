# Installs the Debian packages that are missing; sourced by ./run and ./test.
# Usage: pakketten_installeren pakket...

pakketten_installeren() {
    local ontbreekt=()
    local pakket
    for pakket in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed'; then
            ontbreekt+=("$pakket")
        fi
    done
    [ ${#ontbreekt[@]} -eq 0 ] && return 0

    echo "Installeren van ontbrekende pakketten: ${ontbreekt[*]}"
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            als_root=(sudo)
        else
            echo "Deze pakketten ontbreken; installeer ze als root: ${ontbreekt[*]}" >&2
            return 1
        fi
    fi
    "${als_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
}

# What building and running the program needs.
PROGRAMMA_PAKKETTEN=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
    libsqlite3-dev libcurl4-openssl-dev ca-certificates
    fonts-liberation
    qt6-translations-l10n
)

# What the tests need besides.
TEST_PAKKETTEN=(
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-pyftpdlib
    xvfb xauth openbox xdotool
)

# What tools/fuzz.sh needs besides (clang with libFuzzer); not needed by ./run or ./test.
FUZZ_PAKKETTEN=(
    clang libclang-rt-14-dev
)
