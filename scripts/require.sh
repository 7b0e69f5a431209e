# Checks for what the build and the tests need and installs what is missing
# with apt-get when it can; otherwise says exactly what to run. Sourced by
# ./run and ./test with the list of needs as arguments.

quorbit_missing_packages() {
    local missing=()
    for need in "$@"; do
        case "$need" in
            cmake)   command -v cmake >/dev/null 2>&1 || missing+=(cmake) ;;
            compiler) command -v g++ >/dev/null 2>&1 || missing+=(g++) ;;
            ninja)   command -v ninja >/dev/null 2>&1 || missing+=(ninja-build) ;;
            pkgconfig) command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config) ;;
            ncursesw) pkg-config --exists ncursesw 2>/dev/null || missing+=(libncurses-dev) ;;
            gtest)   [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev) ;;
            benchmark) [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev) ;;
            crypt)   [ -f /usr/include/crypt.h ] || missing+=(libcrypt-dev) ;;
            cairo)   pkg-config --exists cairo 2>/dev/null || missing+=(libcairo2-dev) ;;
            curl)    pkg-config --exists libcurl 2>/dev/null || missing+=(libcurl4-openssl-dev) ;;
            fonts)   fc-list 2>/dev/null | grep -q 'DejaVu Sans Mono' || missing+=(fonts-dejavu-core) ;;
            hledger) command -v hledger >/dev/null 2>&1 || missing+=(hledger) ;;
            pdftotext) command -v pdftotext >/dev/null 2>&1 || missing+=(poppler-utils) ;;
            clangformat) command -v clang-format >/dev/null 2>&1 || missing+=(clang-format) ;;
            clang)   command -v clang++ >/dev/null 2>&1 || missing+=(clang) ;;
            llvm)    command -v llvm-profdata >/dev/null 2>&1 && command -v llvm-cov >/dev/null 2>&1 || missing+=(llvm) ;;
            tmux)    command -v tmux >/dev/null 2>&1 || missing+=(tmux) ;;
            locale)  locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' || missing+=(locales) ;;
        esac
    done
    echo "${missing[@]}"
}

quorbit_require() {
    local missing
    missing=$(quorbit_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
        echo "Installing: $missing"
        # shellcheck disable=SC2086
        if DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null 2>&1 ||
           { apt-get update -q >/dev/null 2>&1 &&
             DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null 2>&1; }; then
            missing=$(quorbit_missing_packages "$@")
            [ -z "$missing" ] && return 0
        fi
    fi
    echo "Missing: $missing" >&2
    echo "Install it with:  sudo apt-get install $missing" >&2
    exit 1
}
