# Shared by the binary and end-to-end check scripts (sourced): counted pass/fail lines and the
# closing "N passed, N failed" line that ctest's log and CI read. Expects $work to hold the run's
# output in $work/out for expect_exit.
passes=0
failures=0
pass() { echo "ok   $1"; passes=$((passes + 1)); }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
expect_exit() {  # expect_exit NAME EXPECTED ACTUAL
  if [[ "$3" -eq "$2" ]]; then pass "$1"; else fail "$1: exit $3, expected $2"; cat "$work/out"; fi
}
# Prints the tally and ends the script, failing when any check failed.
finish() {
  echo "$passes passed, $failures failed"
  [[ $failures -eq 0 ]]
  exit $?
}
