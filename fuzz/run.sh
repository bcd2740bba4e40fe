#!/usr/bin/env bash
# Runs one fuzz target for the given number of seconds, seeded with the given folders
# (the replay target also with the real replay files). Findings land in fuzz/artifacts/.
#   fuzz/run.sh BINARY SECONDS SEED_FOLDER...
set -euo pipefail
binary=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$binary")
corpus="$here/corpus/$name"
artifacts="$here/artifacts"
mkdir -p "$corpus" "$artifacts"
seeds=("$@")
replays="$here/../tests/data/replays"
if [ "$name" = fuzz_parsereplay ] && [ -d "$replays" ]; then seeds+=("$replays"); fi
# Real replays are 1-2 MB; under the sanitizers one of them takes close to the 1 s hang
# limit, so the fuzzer works on their first part (the tests read them whole).
max_len=${FUZZ_MAX_LEN:-262144}
# Fork mode keeps going after a finding, so one run collects every crash, hang and OOM.
"$binary" "$corpus" "${seeds[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len="$max_len" \
  -artifact_prefix="$artifacts/$name-" -print_final_stats=1
found=$(find "$artifacts" -type f -name "$name-*" | wc -l)
echo "$name: $found finding(s) in $artifacts"
[ "$found" -eq 0 ]
