#!/usr/bin/env bash
# A fuzzing campaign: every target (or those named) for SECONDS each on all cores, then the corpus each reached
# is merged with the one kept in the repository and minimised into tests/data/fuzz/corpus/<target>, so that
# CI's short run (scripts/fuzz.sh) starts where the campaign stopped.
#
#   scripts/fuzz-campaign.sh SECONDS [TARGET...]
#
# Findings go to build-fuzz/findings/<target>/ as with scripts/fuzz.sh; each one is a bug to fix, with its
# input under tests/data/fuzz/regressions/<target>/. Commit the new corpus afterwards.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:?usage: scripts/fuzz-campaign.sh SECONDS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project text zip ini chartoptions import sorts)
build="${TESSARO_FUZZ_BUILD:-$here/build-fuzz}"
jobs="$(nproc)"

TESSARO_FUZZ_BUILD="$build" "$here/scripts/fuzz.sh" 0

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  kept="$here/tests/data/fuzz/corpus/$t"
  mkdir -p "$corpus" "$findings" "$kept"
  dict=()
  [ -f "$here/fuzz/$t.dict" ] && dict=("-dict=$here/fuzz/$t.dict")
  # As in scripts/fuzz.sh: the text target's inputs stay small.
  [ "$t" = text ] && dict+=("-max_len=8192")
  regressions=()
  [ -d "$here/tests/data/fuzz/regressions/$t" ] && regressions=("$here/tests/data/fuzz/regressions/$t")
  echo "== fuzz_$t: ${seconds} s on $jobs cores"
  # -fork keeps going past a finding, so that one bug does not end the campaign.
  "$build/fuzz/fuzz_$t" "${dict[@]}" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
      "$corpus" "$kept" "$here/tests/data/fuzz/$t" "${regressions[@]}" >"$build/campaign-$t.log" 2>&1 || true
  grep -E "^#[0-9]+: cov: " "$build/campaign-$t.log" | tail -n 1 || true

  # The smallest set of inputs that reaches everything the two corpora reached.
  merged="$build/merged-$t"
  rm -rf "$merged" && mkdir -p "$merged"
  "$build/fuzz/fuzz_$t" "${dict[@]}" -merge=1 -timeout=10 -rss_limit_mb=2048 "$merged" "$kept" "$corpus" \
      >"$build/merge-$t.log" 2>&1
  rm -rf "$kept" && mv "$merged" "$kept"
  echo "   kept: $(find "$kept" -type f | wc -l) inputs, $(du -sh "$kept" | cut -f1)"
  ls "$findings" | sed "s|^|   finding: $findings/|"
done
echo "The minimised corpora are in tests/data/fuzz/corpus/; commit them."
