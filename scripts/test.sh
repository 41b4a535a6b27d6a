#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the normal build, a short fuzz run of each fuzz target,
# and the whole suite once more under the address and undefined-behaviour sanitizers. The
# programs are also built as a distribution builds them: once in a plain Release configuration
# from the declared build dependencies alone (no GoogleTest, no Google Benchmark), with warnings
# as errors so that none slips in; and as the Debian package, twice to compare the bytes, with
# lintian and hardening-check, installed and purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${TRACKLOOM_FUZZ_SECONDS:-30}"

bash scripts/build.sh default
bash scripts/build.sh asan
bash scripts/build.sh fuzz
cmake --fresh --no-warn-unused-cli -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRACKLOOM_WERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build build/release -j "$(nproc)"

for target in roundtrip table; do
    work="$(mktemp -d)"
    echo "Fuzzing ${target} for ${fuzz_seconds} s"
    build/fuzz/fuzz/${target}_fuzz -max_total_time="$fuzz_seconds" -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work" "fuzz/corpus/$target" \
        2> "$work/log" || { tail -40 "$work/log"; exit 1; }
    grep -E 'stat::number_of_executed_units' "$work/log"
    rm -rf "$work"
done

ctest --preset asan
ctest --preset slow
TRACKLOOM_PACKAGE_JOBS="$(nproc)" ctest --preset debian
# The whole suite last, so that its summary closes the run.
ctest --preset default
