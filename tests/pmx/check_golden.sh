#!/usr/bin/env bash
# Every expected PMX file of the golden tests goes through the PMX
# preprocessor (pmxab), the program that reads what the converter writes.
#
#   tests/pmx/check_golden.sh SOURCE_DIR PMX_TOOLS_DIR BUILD_DIR
#
# PMX_TOOLS_DIR holds build.sh and check-pmx.sh; pmxab is built into
# BUILD_DIR once. Each tests/fixtures/**/*.pmx must be accepted, except one
# with a file NAME.pmx.rejected beside it: its first line is the message
# pmxab is expected to give, the rest says why the file stays as it is.
# Exit 0 when all are as expected, 1 otherwise, 77 (skipped) when the tools
# or gfortran are missing.
set -uo pipefail
src="$1" tools="$2" build="$3"

if [ ! -x "$tools/check-pmx.sh" ] || [ ! -f "$tools/build.sh" ]; then
  echo "skipped: no PMX preprocessor tools at $tools"
  exit 77
fi
if ! command -v gfortran >/dev/null; then
  echo "skipped: gfortran is needed to build the PMX preprocessor"
  exit 77
fi
if ! pmxab="$(bash "$tools/build.sh" "$build" 2>"$build.log")"; then
  cat "$build.log"
  echo "FAILED: the PMX preprocessor could not be built"
  exit 1
fi
export PMXAB="$pmxab"

status=0 checked=0
while IFS= read -r -d '' f; do
  checked=$((checked + 1))
  name="${f#"$src"/tests/fixtures/}"
  verdict="$("$tools/check-pmx.sh" "$f")"
  if [ -f "$f.rejected" ]; then
    want="PMX FAIL: $(head -n 1 "$f.rejected")"
    if [ "$verdict" = "$want" ]; then
      echo "rejected as noted: $name: $verdict"
    else
      echo "FAILED: $name: expected \"$want\", got \"$verdict\""
      status=1
    fi
  elif [ "$verdict" = "PMX OK" ]; then
    echo "accepted: $name"
  else
    echo "FAILED: $name: $verdict"
    status=1
  fi
done < <(find "$src/tests/fixtures" -name '*.pmx' -print0 | sort -z)
echo "$checked expected PMX files checked"
exit $status
