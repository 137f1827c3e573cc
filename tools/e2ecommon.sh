# Sourced by tools/xsession.sh and tools/waylandsession.sh: what an end-to-end run needs on either
# window system. Needs APP_LOG (the program's standard error) and APP_PID (set by start_app); a
# session may define _e2e_collect_log, run before the log is read (Wayland keeps the protocol apart).
#
#   fail MESSAGE
#   wait_until [-t SECONDS] COMMAND...   polls COMMAND every 0.1 s until it succeeds (default
#                                        10 s); returns 1 on timeout. Use it instead of sleeps.
#   patience SECONDS                     prints SECONDS times the run's patience (see below)
#   wait_app [SECONDS]                   waits for the program to end; sets APP_RC (exit code or
#                                        "timeout"); call it in the test's own shell
#   finish_app WHAT [SECONDS]            the program must end by itself (the test has just told it
#                                        to, through its own window): waits, then fails unless it
#                                        ended with status 0 and its standard error holds no
#                                        warning (see qt_warnings)
#   qt_warnings FILE                     prints the warning lines of a log (status 0 if any)
#
# Every bound is multiplied by E2E_PATIENCE (default 3): a wait that is met returns at once, so a
# generous bound costs a passing run nothing, while a machine under load (sanitizers, two suites
# side by side) still gets the time it needs. A wait that must NOT be met (a window that must
# not close) waits the longer bound in full.

fail() { echo "FAIL: $*" >&2; exit 1; }

patience() { echo $(($1 * ${E2E_PATIENCE:-3})); }

wait_until() {
  local seconds=10
  if [ "${1:-}" = -t ]; then seconds=$2; shift 2; fi
  local tries=$(($(patience "$seconds") * 10)) i
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# The warning rule: a line of Qt's logging of kind warning, critical or fatal; and, for messages
# that bypass the logging (other libraries, text printed straight to stderr), any line naming a
# Qt class with "::" (QWidget::, QPainter::, QObject::...), a "Qt:" or "qt.something" prefix, or
# the words Warning/WARNING, and any sanitizer report.
qt_warnings() {
  grep -E '^qt-(warning|critical|fatal): |(^|[^[:alnum:]])Q[A-Z][[:alnum:]]*::|(^|[^[:alnum:]])Qt: |^qt\.[[:alnum:].]+: |Warning|WARNING|Sanitizer|runtime error:' \
    "$1"
}

_app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
_e2e_collect_log() { :; }

wait_app() {
  local seconds=${1:-10}
  if ! wait_until -t "$seconds" _app_ended; then APP_RC=timeout; return; fi
  APP_RC=0
  wait "$APP_PID" || APP_RC=$?
}

finish_app() {
  local what=$1
  wait_app "${2:-10}"
  _e2e_collect_log
  if [ "$APP_RC" != 0 ]; then
    cat "$APP_LOG" >&2
    fail "$what: exit status '$APP_RC', expected 0"
  fi
  local warnings
  if warnings=$(qt_warnings "$APP_LOG"); then
    printf '%s\n' "$warnings" >&2
    fail "$what: the program wrote warnings to its standard error"
  fi
}
