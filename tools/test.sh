#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test with ctest
# (which starts and removes its own throwaway database cluster).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/tools/setup.sh"
bash "$repo/tools/build.sh"
cd "$repo/build"
ctest --output-on-failure -j"$(nproc)" "$@"
