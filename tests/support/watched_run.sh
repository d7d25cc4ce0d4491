# Sourced by the tests that run a program under a limit (bash): runs a
# command, telling a run that stops making progress from one that a busy
# machine makes slow, and says how a run ended.
#
# watched [--until FUNCTION] COMMAND [ARG...]
#   Runs COMMAND in the background and answers its exit status, sampling its
#   CPU time (user and system, of all its threads and of the processes below
#   it, read from /proc for that tree alone) every WATCH_EVERY seconds:
#   - its CPU time standing still for WATCH_STILL seconds with COMMAND not
#     ended is a hang: COMMAND and the processes below it are killed
#     (SIGKILL), and the answer is 125;
#   - still running after WATCH_WALL seconds, making progress, it is killed
#     likewise, and the answer is 124 (the last resort against a run that
#     never ends, set far above what a busy machine takes).
#   Either way a line on standard error says which, with the CPU time used.
#   Statuses of 124 and 125 are the watcher's: the programs run here end
#   with 0, 1 or 2 of their own, or 128 + a signal.
#   --until FUNCTION: a shell function, asked after each sample, that
#   answers true once COMMAND shows an outcome it then waits on with no CPU
#   time (its window shown, a message box waiting for a click); the process
#   id is in watch_pid. COMMAND is then sent SIGTERM (the program closes its
#   windows and ends) and its end is watched by the same rules, the
#   standstill counted from the SIGTERM. Without an outcome, the standstill
#   is a hang as before. The function runs in the caller's shell and may set
#   its variables (unless the call is itself in a subshell, out=$(watched ...)).
#
# watch_verdict STATUS: how a run that answered STATUS ended when it did not
#   end of itself: a hang, the wall limit or a signal (a status above 128);
#   nothing for the program's own exit status.
#
# ended_badly WHAT STATUS OUTPUT: when STATUS is not 0, prints WHAT with the
#   verdict (or "exit STATUS"), then the output's last lines, and answers
#   true.
#
# WATCH_STILL, WATCH_WALL (seconds) and WATCH_EVERY may be set in the
# environment, or by a script between calls.
WATCH_STILL=${WATCH_STILL:-60}
WATCH_WALL=${WATCH_WALL:-1800}
WATCH_EVERY=${WATCH_EVERY:-0.25}

# Process $1 and every process below it, parents first (watch_tree_pids),
# and their CPU time in clock ticks (watch_tree_ticks): each one's threads,
# and the children it has waited for. Only that tree is read, each process
# found in the lists of children of its parent's threads
# (/proc/PID/task/TID/children), so a sample costs the same however many
# processes the machine runs.
watch_tree() {
  local line p task k=0 IFS=$' \t\n'
  local -a f kids
  watch_tree_pids=("$1")
  watch_tree_ticks=0
  while [ $k -lt ${#watch_tree_pids[@]} ]; do
    p=${watch_tree_pids[k]}
    k=$((k + 1))
    read -r line 2>/dev/null <"/proc/$p/stat" || continue
    # The command's name, in parentheses, may hold spaces: the fields after it.
    # shellcheck disable=SC2206
    f=(${line##*) })
    watch_tree_ticks=$((watch_tree_ticks + ${f[11]:-0} + ${f[12]:-0} + ${f[13]:-0} + ${f[14]:-0}))
    for task in /proc/"$p"/task/*/children; do
      # One line of process ids, each followed by a space, and no newline.
      kids=()
      read -r -a kids 2>/dev/null <"$task" || :
      watch_tree_pids+=("${kids[@]}")
    done
  done
}

# Whether process $1 is still running (neither gone nor ended and waiting to
# be reaped).
watch_running() {
  local line
  read -r line 2>/dev/null <"/proc/$1/stat" || return 1
  line=${line##*) }
  [ "${line:0:1}" != Z ]
}

# Milliseconds of wall time, from an arbitrary start, in watch_ms (no
# subshell: a fork is slow on a busy machine).
watch_clock() {
  local us=${EPOCHREALTIME//[!0-9]/}
  watch_ms=$((us / 1000))
}

watched() {
  local until=""
  if [ "${1:-}" = --until ]; then
    until=$2
    shift 2
  fi
  "$@" &
  local pid=$! start now still_since cpu last closed="" verdict="" status p
  watch_pid=$pid
  watch_clock
  start=$watch_ms
  still_since=$start
  watch_tree "$pid"
  last=$watch_tree_ticks
  while watch_running "$pid"; do
    sleep "$WATCH_EVERY"
    watch_running "$pid" || break
    watch_tree "$pid"
    cpu=$watch_tree_ticks
    watch_clock
    now=$watch_ms
    if [ "$cpu" != "$last" ]; then
      last=$cpu
      still_since=$now
    fi
    if [ -z "$closed" ] && [ -n "$until" ] && "$until"; then
      closed=1
      kill -TERM "$pid" 2>/dev/null
      watch_clock
      still_since=$watch_ms
    elif [ $((now - still_since)) -ge $((WATCH_STILL * 1000)) ]; then
      verdict="its CPU time stood still for $WATCH_STILL s"
      status=125
    elif [ $((now - start)) -ge $((WATCH_WALL * 1000)) ]; then
      verdict="still running after $WATCH_WALL s"
      status=124
    fi
    if [ -n "$verdict" ]; then
      for p in "${watch_tree_pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
      wait "$pid" 2>/dev/null
      cpu=$((cpu * 100 / $(getconf CLK_TCK)))
      printf 'watched: %s%s, %d.%02d s of CPU time in %d s: killed\n' "$verdict" "${closed:+ after SIGTERM}" \
             $((cpu / 100)) $((cpu % 100)) $(((now - start) / 1000)) >&2
      return $status
    fi
  done
  wait "$pid" 2>/dev/null
}

watch_verdict() {
  case $1 in
    124) echo "still running after the wall limit of $WATCH_WALL s (killed)" ;;
    125) echo "hung: its CPU time stood still for $WATCH_STILL s (killed)" ;;
    *) [ "$1" -gt 128 ] && echo "ended by signal $(($1 - 128))" ;;
  esac
  return 0
}

ended_badly() {
  [ "$2" -eq 0 ] && return 1
  local verdict
  verdict=$(watch_verdict "$2")
  echo "$1: ${verdict:-exit $2}"
  printf '%s\n' "$3" | tail -5
  return 0
}
