#!/usr/bin/env bash
# The sanitizer build ends a program at its first undefined behaviour, as it
# does at a bad address: a report that only printed would leave every test
# that ran into it passing. Usage: halts_test.sh UNDEFINED_PROBE
set -u
out=$("$1" 2>&1)
status=$?
if [ $status -eq 0 ]; then
  echo "undefined behaviour did not end the program (exit 0):"
  printf '%s\n' "$out"
  exit 1
fi
if ! grep -q "runtime error: signed integer overflow" <<<"$out"; then
  echo "the program ended (exit $status) without the report of its undefined behaviour:"
  printf '%s\n' "$out"
  exit 1
fi
exit 0
