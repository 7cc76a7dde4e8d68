#!/usr/bin/env bash
# Random input for as long as you like: every shipped level in turn, each run headless with random
# touches, drags, taps of every known button and focus changes, until the time is up. A run that
# crashes, is killed by a signal or prints a sanitizer report is a failure; its script, its output
# and the command that repeats it are kept. Build with sanitizers to make the soak worth its time.
#
#   tools/soak.sh [--build DIR] [--seconds S] [--seed N] [--keep DIR]
#
# --seconds defaults to HANDHOLD_SOAK_SECONDS, else 60; --build to build/; --keep (where failures
# go) to a fresh folder under the system's temporary folder. Exit 0 when every run ended cleanly,
# 1 after any failure, 77 when something it needs (sqlite3, the binary) is missing.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
seconds=${HANDHOLD_SOAK_SECONDS:-60}
seed=1
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "usage: tools/soak.sh [--build DIR] [--seconds S] [--seed N] [--keep DIR]" >&2; exit 2 ;;
  esac
done

game="$build/handhold"
if [ ! -x "$game" ]; then echo "soak: no game binary at $game (build first)" >&2; exit 77; fi
if ! command -v sqlite3 >/dev/null; then echo "soak: needs the sqlite3 command to set the starting level" >&2; exit 77; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/handhold-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT
[ -n "$keep" ] || keep=$(mktemp -d "${TMPDIR:-/tmp}/handhold-soak-failures-XXXXXX")
mkdir -p "$keep"

levels=$(ls "$here/assets/Levels" | sed -n 's/^Level\([1-9][0-9]*\)\.json$/\1/p' | sort -n)
buttons="ButtonBack ButtonHint ButtonBreakTrap ButtonSkip ButtonNext ButtonReplay ButtonLevels ButtonRevive
ButtonNoThanks ButtonPlay ButtonLevelSelectBack ButtonCloseAd ButtonSkipAd ButtonAdInstall ButtonConsentAccept
ButtonConsentDecline BannerMediation BannerCollapsible BannerCollapsibleTall ButtonCollapseBanner"

# One random script: reach the level, then touches over the camera's view, drags, taps and focus
# changes. A tap of a button that is not up ends the run (exit 2); the next run goes on.
random_script() {  # level seed
  awk -v level="$1" -v seed="$2" -v buttons="$buttons" 'BEGIN {
    srand(seed); n = split(buttons, b, /[ \n]+/)
    printf "wait-log Level %d loaded 30\n", level
    for (i = 0; i < 120; i++) {
      r = rand()
      x = sprintf("%.2f", rand() * 14 - 7); y = sprintf("%.2f", rand() * 24 - 12)
      if (r < 0.30) printf "down %s %s\n", x, y
      else if (r < 0.56) printf "move %s %s %.2f\n", x, y, rand() * 0.8
      else if (r < 0.78) print "up"
      else if (r < 0.88) printf "wait %.2f\n", rand() * 3
      else if (r < 0.93) print "focus lost\nwait 0.2\nfocus gained"
      else if (r < 0.96) print "dump-level"
      else printf "tap %s\n", b[int(rand() * n) + 1]
    }
    print "quit"
  }'
}

deadline=$(( $(date +%s) + seconds ))
runs=0 failures=0 run=0
while [ "$(date +%s)" -lt "$deadline" ]; do
  for level in $levels; do
    [ "$(date +%s)" -lt "$deadline" ] || break
    run=$((run + 1))
    s=$((seed * 100003 + run))
    data="$work/data-$run"
    # Let the game lay out its store, then unlock the level to start on.
    echo quit > "$work/quit.txt"
    "$game" --headless --data-dir "$data" --script "$work/quit.txt" >/dev/null 2>&1
    sqlite3 "$data/prefs.sqlite" "INSERT OR REPLACE INTO prefs(key, value) VALUES('KRV_HIGHEST_LEVEL', $level)"
    random_script "$level" "$s" > "$work/script-$run.txt"
    "$game" --headless --data-dir "$data" --seed "$s" --script "$work/script-$run.txt" > "$work/out-$run.txt" 2>&1
    code=$?
    runs=$((runs + 1))
    if [ $code -ge 128 ] || [ $code -eq 1 ] || grep -q "Sanitizer\|runtime error:" "$work/out-$run.txt"; then
      failures=$((failures + 1))
      cp "$work/script-$run.txt" "$keep/level$level-seed$s.txt"
      cp "$work/out-$run.txt" "$keep/level$level-seed$s.out"
      echo "soak: level $level seed $s failed (exit $code); repeat: set KRV_HIGHEST_LEVEL=$level in a fresh" \
           "store, then $game --headless --data-dir DIR --seed $s --script $keep/level$level-seed$s.txt" >&2
    fi
    rm -rf "$data" "$work/script-$run.txt" "$work/out-$run.txt"
  done
done
echo "soak: $runs runs over levels $(echo $levels | tr ' ' ','), $failures failed; failures kept in $keep"
[ $failures -eq 0 ] && rmdir "$keep" 2>/dev/null
[ $failures -eq 0 ]
