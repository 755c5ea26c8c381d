#!/usr/bin/env bash
# Builds Tolvix: Orbel! on Debian 12: `./build.sh play` starts the game, `./build.sh test` runs every test.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-multimedia-dev libgl-dev
  fonts-liberation2 xvfb xauth x11-utils
  clang libclang-rt-14-dev
  openbox imagemagick xdotool
)

install_missing() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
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

build_main() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVIX_WERROR="$WERROR"
  cmake --build build -j "$JOBS"
}

# The fuzzers need clang's libFuzzer; they get a build folder of their own.
run_fuzzers() {
  local seconds=${TOLVIX_FUZZ_SECONDS:-60}
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVIX_WERROR="$WERROR" -DTOLVIX_BUILD_UI=OFF -DTOLVIX_BUILD_BENCH=OFF -DTOLVIX_BUILD_FUZZ=ON
  cmake --build build-fuzz -j "$JOBS" --target fuzzers
  local pids=() status=0
  for fuzzer in build-fuzz/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    local name corpus
    name=$(basename "$fuzzer")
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
    install_missing
    build_main
    exec ./build/tolvix
    ;;
  test)
    install_missing
    build_main
    ctest --test-dir build --output-on-failure -j "$JOBS"
    run_fuzzers
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
