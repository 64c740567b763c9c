#!/usr/bin/env bash
# A private print spooler for the tests: a cupsd of its own, with its configuration, socket, spool, logs and
# cache under one folder, two queues on the capture backend, "capture" the default printer and "other" a second
# one to choose in the print dialog, and nothing of the machine's own printing setup read or changed. Clients reach it with CUPS_SERVER=<folder>/run/cups.sock.
#
#   cups_fixture.sh start <folder> <backend script> <ppd>
#   cups_fixture.sh stop <folder>
set -euo pipefail

readonly queue=capture
readonly other_queue=other

usage() {
  echo "usage: $0 start <folder> <backend> <ppd> | stop <folder>" >&2
  exit 2
}

stop() {
  local folder=$1 pid
  [[ -f "$folder/run/cupsd.pid" ]] || return 0
  pid=$(<"$folder/run/cupsd.pid")
  rm -f "$folder/run/cupsd.pid"
  # Only our own daemon: the pid must still be a cupsd started on our configuration.
  if [[ -r /proc/$pid/cmdline ]] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$folder/etc/cupsd.conf"; then
    kill "$pid"
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
}

write_configuration() {
  local folder=$1
  local socket=$folder/run/cups.sock
  # cupsd will not run its jobs as root: as root it needs an unprivileged user and group, and the backend,
  # readable by root only, then still runs as root and may write the captured jobs into the build tree.
  local account=""
  if [[ $(id -u) -eq 0 ]]; then
    account="User lp
Group lp
SystemGroup root"
  else
    account="SystemGroup $(id -gn)"
  fi
  cat >"$folder/etc/cups-files.conf" <<CONF
$account
ServerRoot $folder/etc
ServerBin $folder/lib
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
Printcap $folder/etc/printcap
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
FileDevice No
CONF
  cat >"$folder/etc/cupsd.conf" <<CONF
LogLevel info
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
DefaultShared No
PreserveJobFiles No
PreserveJobHistory Yes
MaxJobs 0
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  : >"$folder/etc/printcap"
  # The client side looks here (CUPS_SERVERROOT) instead of /etc/cups: no client.conf, no lpoptions.
  : >"$folder/client/client.conf"
}

start() {
  local folder=$1 backend=$2 ppd=$3
  stop "$folder"
  rm -rf "$folder"
  mkdir -p "$folder"/{etc,lib/backend,lib/daemon,lib/filter,spool/tmp,cache,state,log,run,jobs,client,home}
  chmod 755 "$folder" "$folder"/*
  install -m 0700 "$backend" "$folder/lib/backend/capture"
  # cupsd runs every job's programs through its own helper.
  ln -s /usr/lib/cups/daemon/cups-exec "$folder/lib/daemon/cups-exec"
  write_configuration "$folder"

  local socket=$folder/run/cups.sock
  setsid /usr/sbin/cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
    </dev/null >"$folder/log/cupsd.out" 2>&1 &
  echo $! >"$folder/run/cupsd.pid"

  for _ in $(seq 100); do
    [[ -S "$socket" ]] && lpstat -h "$socket" -r >/dev/null 2>&1 && break
    if ! kill -0 "$(<"$folder/run/cupsd.pid")" 2>/dev/null; then
      echo "cupsd ended at start:" >&2
      cat "$folder/log/cupsd.out" "$folder/log/error_log" >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  if ! lpstat -h "$socket" -r >/dev/null 2>&1; then
    echo "cupsd did not answer on $socket" >&2
    cat "$folder/log/error_log" >&2 2>/dev/null || true
    stop "$folder"
    exit 1
  fi

  # A queue with a PPD of its own: Qt prints only on printers that have one (CUPS warns that PPDs are deprecated).
  # What CUPS prints is read in the C locale, as it says it in English only there: in Chinese the default queue is
  # "系统默认目标：capture", with a full-width colon.
  local name
  for name in "$queue" "$other_queue"; do
    LC_ALL=C lpadmin -h "$socket" -p "$name" -E -v "capture:$folder/jobs" -P "$ppd" 2>&1 | { grep -v "drivers are deprecated" >&2 || true; }
  done
  lpadmin -h "$socket" -d "$queue"
  local default
  default=$(LC_ALL=C CUPS_SERVERROOT="$folder/client" HOME="$folder/home" lpstat -h "$socket" -d)
  if [[ "$default" != *": $queue" ]]; then
    echo "the queue is not the default: $default" >&2
    stop "$folder"
    exit 1
  fi
  echo "private spooler on $socket, default queue $queue"
}

case "${1:-}" in
  start) [[ $# -eq 4 ]] || usage; start "$2" "$3" "$4" ;;
  stop) [[ $# -eq 2 ]] || usage; stop "$2" ;;
  *) usage ;;
esac
