#!/usr/bin/env bash
# Configures and builds Morvane from a preset of CMakePresets.json:
#   scripts/build.sh [default|asan] [cmake -D options...]
# default: build/ (RelWithDebInfo, g++); asan: build-san/ (clang with
# AddressSanitizer and UBSan: the tests and the fuzz targets in one tree).
# "build" is taken for default. MORVANE_TARGETS="a b" builds only those.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
[ "$preset" = build ] && preset=default
shift || true
launcher=()
# ccache makes a second tree (another checkout, the sanitizer build) cheap.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset "$preset" "${launcher[@]}" "$@" >/dev/null
targets=()
[ -n "${MORVANE_TARGETS:-}" ] && read -r -a targets <<<"--target $MORVANE_TARGETS"
cmake --build --preset "$preset" "${targets[@]}"
