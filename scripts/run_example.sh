#!/bin/sh
# Builds the main calculator and runs it on an example data set in a scratch
# directory. Usage: scripts/run_example.sh [example folder name]
set -e
cd "$(dirname "$0")/.."
sh scripts/install_build_tools.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target quay_wall_calc
scratch=$(mktemp -d /tmp/quay_wall_run.XXXXXX)
if [ -n "$1" ] && [ -d "examples/$1" ]; then
  cp "examples/$1"/* "$scratch"/
fi
status=0
(cd "$scratch" && "$OLDPWD/build/calc/quay_wall_calc") || status=$?
echo "exit code: $status"
echo "mode.flg: $(cat "$scratch/mode.flg")"
echo "report (page lists .PDT, pages .PFM/.PZK): $scratch"
exit $status
