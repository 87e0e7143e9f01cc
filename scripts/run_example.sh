#!/bin/sh
# Builds the main calculator and runs it on an example data set in a scratch
# directory. Usage: scripts/run_example.sh [example folder under examples/,
# caisson_quay_wall when none is given]
set -e
cd "$(dirname "$0")/.."
sh scripts/install_build_tools.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target quay_wall_calc
example="${1:-caisson_quay_wall}"
if [ ! -d "examples/$example" ]; then
  echo "no example data set examples/$example" >&2
  exit 2
fi
scratch=$(mktemp -d /tmp/quay_wall_run.XXXXXX)
find "examples/$example" -maxdepth 1 -type f -exec cp {} "$scratch"/ \;
echo "data set: examples/$example"
status=0
(cd "$scratch" && "$OLDPWD/build/calc/quay_wall_calc") || status=$?
echo "exit code: $status"
echo "mode.flg: $(cat "$scratch/mode.flg")"
echo "report (page lists .PDT, pages .PFM/.PZK): $scratch"
exit $status
