#!/usr/bin/env bash
# Tests of a test executable under valgrind's memcheck: it sees writes into freed memory made
# inside the system's Qt, which the sanitizer build cannot. Passes when memcheck reports no
# invalid read, write or free and the tests pass.
# Usage: memcheck.sh TEST_EXECUTABLE GTEST_FILTER
set -u
exe=$1
filter=$2
log=$(mktemp); trap 'rm -f "$log"' EXIT
# A filter that matches nothing would pass without a test run.
"$exe" --gtest_filter="$filter" --gtest_list_tests | grep -q '^  ' || { echo "FAIL: no test matches $filter"; exit 1; }
valgrind --tool=memcheck --leak-check=no --track-origins=no --error-limit=no --num-callers=30 \
  --log-file="$log" "$exe" \
  --gtest_filter="$filter"
rc=$?
if grep -qE "Invalid (read|write|free)|Mismatched free|Source and destination overlap|Jump to the invalid" "$log"; then
  echo "FAIL: memcheck found invalid accesses:"
  grep -E -A30 "Invalid (read|write|free)|Mismatched free|Source and destination overlap|Jump to the invalid" "$log" | head -200
  exit 1
fi
grep -E "ERROR SUMMARY" "$log"
[ $rc -eq 0 ] || { echo "FAIL: the tests ended with $rc under memcheck"; tail -50 "$log"; exit 1; }
echo "memcheck: no invalid access"
