# Sourced by the tests that run a program under a limit: says how a run ended
# that did not end with status 0.
# ended_badly WHAT STATUS OUTPUT: when STATUS is not 0, prints WHAT with the
# signal that ended the run (a status above 128, but timeout's 124) or its
# exit status, then the output's last lines, and answers true.
ended_badly() {
  [ "$2" -eq 0 ] && return 1
  if [ "$2" -gt 128 ] && [ "$2" -ne 124 ]; then
    echo "$1: ended by signal $(($2 - 128))"
  else
    echo "$1: exit $2"
  fi
  printf '%s\n' "$3" | tail -5
  return 0
}
