#!/usr/bin/env bash
# Installs what is missing, configures once and builds everything.
#   scripts/build.sh              into build/ (Release)
#   scripts/build.sh --sanitize   into build-sanitize/ (AddressSanitizer and UndefinedBehaviorSanitizer,
#                                 engine assertions on)
# A build folder that is already configured is reused as it is, with whatever generator and build
# type made it. HANDHOLD_WERROR=1 turns compiler warnings into errors (CI sets it); HANDHOLD_JOBS
# caps the parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"
fresh=(-DCMAKE_BUILD_TYPE=Release)
options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"
  # -O1 keeps the suite quick while the sanitizers still see every access.
  fresh=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DHANDHOLD_SOUND_GEN=OFF)
  options+=(-DHANDHOLD_SANITIZE=ON)
fi
[ -n "${HANDHOLD_WERROR:-}" ] && options+=(-DHANDHOLD_WARNINGS_AS_ERRORS="$([ "$HANDHOLD_WERROR" = 1 ] && echo ON || echo OFF)")
"$root/scripts/setup.sh"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$dir" "${generator[@]}" "${fresh[@]}" "${options[@]}" >/dev/null
elif [ ${#options[@]} -gt 0 ]; then
  # Without -G, cmake keeps the folder's generator and changes only the options given.
  cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "${HANDHOLD_JOBS:-$(nproc)}" >&2
