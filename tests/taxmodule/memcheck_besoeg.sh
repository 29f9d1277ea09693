#!/usr/bin/env bash
# The visit to the real business module from the tool bar and the save after it, under
# valgrind's memcheck: it sees writes into freed memory made inside the system's Qt, which the
# sanitizer build cannot. Passes when memcheck reports no invalid read, write or free.
# Usage: memcheck_besoeg.sh TEST_EXECUTABLE
set -u
exe=$1
log=$(mktemp); trap 'rm -f "$log"' EXIT
valgrind --tool=memcheck --leak-check=no --track-origins=no --error-limit=no --num-callers=30 \
  --log-file="$log" "$exe" \
  --gtest_filter='ModulTest.ToolButtonsOutliveTheirOwnClicks:ModulTest.RealBusinessModuleVisitFromTheToolbarThenSaveKeepsTheFigures:FirmaModulTest.TheDividedEstateWalkedFourTimesWithTheRealModule'
rc=$?
if grep -qE "Invalid (read|write|free)|Mismatched free|Source and destination overlap|Jump to the invalid" "$log"; then
  echo "FAIL: memcheck found invalid accesses:"
  grep -E -A30 "Invalid (read|write|free)|Mismatched free|Source and destination overlap|Jump to the invalid" "$log" | head -200
  exit 1
fi
grep -E "ERROR SUMMARY" "$log"
[ $rc -eq 0 ] || { echo "FAIL: the tests ended with $rc under memcheck"; tail -50 "$log"; exit 1; }
echo "memcheck: no invalid access"
