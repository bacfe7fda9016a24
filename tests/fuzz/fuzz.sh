#!/usr/bin/env bash
# fuzz.sh archive|material SECONDS [FOLDER]: runs one fuzzer of the test build, from fresh seeds.
set -euo pipefail
cd "${3:-$(dirname "$0")/../../build/test/tests/fuzz}"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
./fuzz_seeds "$corpus"
"./fuzz_$1" -max_total_time="$2" -malloc_limit_mb=256 -timeout=20 -max_len=8192 -verbosity=0 \
    -seed="${VERBOTILE_SEED:-1}" -print_final_stats=1 "$corpus/$1"
