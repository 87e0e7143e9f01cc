#!/bin/sh
# Builds the programs and runs them on an example data set in a scratch
# directory: the main calculator first, then each other program whose input
# is in the data set, each naming what it wrote. Usage:
# scripts/run_example.sh [example folder under examples/, caisson_quay_wall
# when none is given]
set -e
cd "$(dirname "$0")/.."
sh scripts/install_build_tools.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target quay_wall_calc dimension_drawing block_division_drawing
example="${1:-caisson_quay_wall}"
if [ ! -d "examples/$example" ]; then
  echo "no example data set examples/$example" >&2
  exit 2
fi
scratch=$(mktemp -d /tmp/quay_wall_run.XXXXXX)
find "examples/$example" -maxdepth 1 -type f -exec cp {} "$scratch"/ \;
echo "data set: examples/$example"

# Runs program $1 (a path under build/) in the scratch directory and prints
# its exit code and status word; the exit code is left in $last_status.
run_in_scratch() {
  last_status=0
  (cd "$scratch" && "$OLDPWD/build/$1") || last_status=$?
  echo "exit code: $last_status"
  echo "mode.flg: $(cat "$scratch/mode.flg" 2>/dev/null)"
}

# The files of the scratch directory that match the patterns given, by name.
written() {
  (cd "$scratch" && for pattern in "$@"; do ls $pattern 2>/dev/null; done) | tr '\n' ' ' | sed 's/ *$//'
}

echo "== quay_wall_calc"
run_in_scratch calc/quay_wall_calc
status=$last_status
echo "report (page lists .PDT, pages .PFM/.PZK): $scratch"

# The two drawing programs read the three condition files, which every data
# set holds.
if [ -f "$scratch/gvrjkn.cal" ] && [ -f "$scratch/gvrblk.cal" ] && [ -f "$scratch/gvrknt.cal" ]; then
  echo "== dimension_drawing"
  run_in_scratch drawing_programs/dimension/dimension_drawing
  [ "$status" -ne 0 ] || status=$last_status
  pages=$(written GVRKESON.PDT 'M_KZM*.PZK')
  echo "wrote: ${pages:-nothing (no caisson, cellular block or L-shaped block)} in $scratch"
  # The block-division drawing always writes its list, both pages and both
  # vertex tables.
  echo "== block_division_drawing"
  run_in_scratch drawing_programs/block_division/block_division_drawing
  [ "$status" -ne 0 ] || status=$last_status
  echo "wrote: $(written GVRBLKDV.PDT M_BLKDV.PZK M_FRKDV.PZK 'GVR_DVL?.CSV') in $scratch"
fi
exit $status
