#!/usr/bin/env bash
# Builds Tolvix: Orbel! on Debian 12: `./build.sh play` starts the game, `./build.sh test` runs every test.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")"

# What playing needs; `test` installs TEST_PACKAGES as well.
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev qt6-l10n-tools qt6-tools-dev
  fonts-liberation2 qt6-translations-l10n
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  qt6-base-private-dev
  xvfb xauth x11-utils
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file groff-base
  openbox xdotool imagemagick
)

install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

JOBS=$(nproc)
WERROR=${TOLVIX_WERROR:-OFF}

# Prints how long a stage took, so that slow machines show where the time goes.
stage() {
  local stage_name=$1 stage_start=$SECONDS
  shift
  echo "== $stage_name"
  "$@"
  echo "== $stage_name: $((SECONDS - stage_start)) s"
}

configure() {
  cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVIX_WERROR="$WERROR" "$@"
}

# The program alone: no tests, no benchmarks, no GoogleTest needed.
build_play() {
  configure -B build -DTOLVIX_BUILD_TESTS=OFF -DTOLVIX_BUILD_BENCH=OFF
  cmake --build build -j "$JOBS" --target tolvix
}

build_main() {
  configure -B build -DTOLVIX_BUILD_TESTS=ON -DTOLVIX_BUILD_BENCH=ON
  cmake --build build -j "$JOBS"
}

run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$JOBS"
}

# The soak: whole games between computer seats, divided over every configuration (boards,
# players, pieces, largest throws, levels, with and without a person), each game with its own
# seed and every invariant checked after every turn. A failure prints the game's seed, the
# turn and the options that replay it.
run_soak() {
  build/tools/sim/tolvix-sim --sweep --check --games "${TOLVIX_SOAK_GAMES:-100000}" --quiet
}

# The .deb: built from the normal build, its library dependencies named by dpkg-shlibdeps.
package_deb() {
  rm -f build/tolvix_*.deb
  (cd build && cpack -G DEB >cpack.log) || { cat build/cpack.log; return 1; }
  local deb depends
  deb=$(ls build/tolvix_*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "$deb: Depends: $depends"
  case "$depends" in
    *libqt6widgets6*libc6* | *libc6*libqt6widgets6*) ;;
    *) echo "the package names no library dependencies"; return 1 ;;
  esac
}

# The whole suite again under AddressSanitizer and UBSan (gcc); any finding fails its test.
# Leaks that system libraries keep until exit are suppressed by name in .ci/lsan.supp.
build_sanitised() {
  configure -B build-asan -DTOLVIX_SANITIZE=ON -DTOLVIX_BUILD_TESTS=ON -DTOLVIX_BUILD_BENCH=OFF
  cmake --build build-asan -j "$JOBS"
}

run_sanitised_tests() {
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0" \
    run_tests build-asan
}

# The fuzzers need clang's libFuzzer; they get a build folder of their own.
run_fuzzers() {
  local seconds=${TOLVIX_FUZZ_SECONDS:-60}
  CXX=clang++ configure -B build-fuzz -DTOLVIX_BUILD_UI=OFF -DTOLVIX_BUILD_TESTS=OFF \
    -DTOLVIX_BUILD_BENCH=OFF -DTOLVIX_BUILD_FUZZ=ON
  cmake --build build-fuzz -j "$JOBS" --target fuzzers
  local pids=() status=0 name
  for name in fuzz_profile fuzz_photo fuzz_saved_game; do
    local fuzzer="build-fuzz/fuzz/$name" corpus
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    echo "Fuzzing $name for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" \
      "$corpus" "fuzz/seeds/${name#fuzz_}" >"build-fuzz/$name.log" 2>&1 &
    pids+=("$!:$name")
  done
  for entry in "${pids[@]}"; do
    if ! wait "${entry%%:*}"; then
      echo "Fuzzer ${entry#*:} found a problem:"; tail -n 40 "build-fuzz/${entry#*:}.log"; status=1
    fi
  done
  return $status
}

case "${1:-}" in
  play)
    install_missing "${PACKAGES[@]}"
    build_play
    exec ./build/tolvix
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    stage "build" build_main
    stage "tests" run_tests build
    stage "soak" run_soak
    stage "package" package_deb
    stage "sanitised build" build_sanitised
    stage "sanitised tests" run_sanitised_tests
    stage "fuzzers" run_fuzzers
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
