#!/usr/bin/env bash
# Installs what is missing, builds Morvane and runs every test through CTest:
# the plain tree, then one clang tree with the sanitizers that runs the suite
# again and the fuzz targets, then the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# CI holds the tree to no warnings at all.
werror=()
[ -n "${CI:-}" ] && werror=(-DMORVANE_WERROR=ON)

started=$SECONDS
bash scripts/build.sh default "${werror[@]}"
echo "build: $((SECONDS - started)) s"
started=$SECONDS
ctest --preset default
echo "tests: $((SECONDS - started)) s"

# ---- Sanitizers and fuzzers (clang, build-san/) -------------------------
# The whole suite again with AddressSanitizer (leak check included) and
# UndefinedBehaviorSanitizer: any finding fails its test. Then a few seconds
# per libFuzzer target from the seeds in tests/fixtures/ and
# tests/fuzz/corpus/, built in the same tree.
started=$SECONDS
bash scripts/build.sh asan
echo "sanitizer build: $((SECONDS - started)) s"
started=$SECONDS
ctest --preset asan
bash scripts/fuzz.sh 5
echo "sanitizer tests and fuzzers: $((SECONDS - started)) s"

# ---- Debian package (packs build/, no second compile) -------------------
# Lintian and the manual page; then, as root, install it with apt, rename and
# undo with the installed program, validate its desktop files and purge it.
started=$SECONDS
bash scripts/package.sh --from build
bash scripts/check-package.sh
echo "package build and check: $((SECONDS - started)) s"
