#!/usr/bin/env bash
# Builds the pmxab that the play checker plays PMX files with, once, into
# BUILD_DIR, before the golden tests that play their expected files.
#
#   tests/pmx/build_play_checker.sh PLAY_TOOLS_DIR BUILD_DIR
#
# Where the checker, python3 or gfortran is missing it only says so: the
# golden tests then skip their play check with a message. Exit 1 only when a
# build that could run fails.
set -uo pipefail
tools="$1" build="$2"
for need in python3 gfortran; do
  if ! command -v "$need" >/dev/null; then
    echo "play checks skipped: $need is needed"
    exit 0
  fi
done
if [ ! -f "$tools/playcheck.py" ] || [ ! -f "$tools/build-pmxab-midi.sh" ]; then
  echo "play checks skipped: no play checker at $tools"
  exit 0
fi
if ! bash "$tools/build-pmxab-midi.sh" "$build"; then
  echo "FAILED: the play checker's pmxab could not be built"
  exit 1
fi
