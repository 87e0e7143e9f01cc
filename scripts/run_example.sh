#!/bin/sh
# Builds the programs and runs, on an example data set in a scratch
# directory, each program whose input is in the example folder: the main
# calculator, the dimension and block-division drawings and the input check
# list for the condition files, the trial-wedge program for "kusabi.dat";
# each names what it wrote.
# Usage: scripts/run_example.sh [example folder under examples/,
# caisson_quay_wall when none is given]
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
sh scripts/install_build_tools.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" \
  --target quay_wall_calc dimension_drawing block_division_drawing \
  input_check_list trial_wedge_calc
example="${1:-caisson_quay_wall}"
if [ ! -d "examples/$example" ]; then
  echo "no example data set examples/$example" >&2
  exit 2
fi
scratch=$(mktemp -d /tmp/quay_wall_run.XXXXXX)
find "examples/$example" -maxdepth 1 -type f -exec cp {} "$scratch"/ \;
echo "data set: examples/$example"

# True when the scratch directory holds every input file named (any case).
has_input() {
  for name in "$@"; do
    [ -n "$(find "$scratch" -maxdepth 1 -type f -iname "$name" -print)" ] || return 1
  done
}

# Runs one program (its path under build/) in the scratch directory, then
# names its exit code, the status word when it wrote one, and the files it
# wrote.
overall=0
ran=0
run_program() {
  echo "== $(basename "$1")"
  marker=$(mktemp /tmp/quay_wall_mark.XXXXXX)
  status=0
  (cd "$scratch" && "$root/build/$1") || status=$?
  echo "exit code: $status"
  if [ "$(find "$scratch" -maxdepth 1 -name mode.flg -newer "$marker")" ]; then
    echo "mode.flg: $(cat "$scratch/mode.flg")"
  fi
  wrote=$(find "$scratch" -maxdepth 1 -type f -newer "$marker" ! -name mode.flg \
    -exec basename {} \; | sort | tr '\n' ' ' | sed 's/ *$//')
  echo "wrote: ${wrote:-nothing}"
  rm -f "$marker"
  ran=$((ran + 1))
  if [ "$overall" -eq 0 ]; then overall=$status; fi
}

if has_input gvrjkn.cal; then run_program calc/quay_wall_calc; fi
# The dimension drawing reads the three condition files; it writes nothing
# when the wall has no caisson, cellular block or L-shaped block.
if has_input gvrjkn.cal gvrblk.cal gvrknt.cal; then
  run_program drawing_programs/dimension/dimension_drawing
fi
# The block-division drawing reads the condition files too; it always
# writes its list, both pages and both vertex tables.
if has_input gvrjkn.cal gvrblk.cal gvrknt.cal; then
  run_program drawing_programs/block_division/block_division_drawing
fi
# The input check list reads the condition files too.
if has_input gvrjkn.cal gvrblk.cal gvrknt.cal; then
  run_program check_list/input_check_list
fi
if has_input kusabi.dat; then run_program trial_wedge/trial_wedge_calc; fi

if [ "$ran" -eq 0 ]; then
  echo "no program has its input in examples/$example" >&2
  exit 2
fi
echo "report (page lists .PDT, pages .PFM/.PZK, tables .CSV): $scratch"
exit $overall
