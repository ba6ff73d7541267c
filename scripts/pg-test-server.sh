#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests, from Debian's packages (each
# test makes a database of its own on it; several programs, two copies of
# pitchlore or of pitchlore-cli among them, may edit one club there at once):
#   pg-test-server.sh start DIR   initialises a cluster in DIR, starts it on a
#                                 Unix socket in DIR (no TCP), and prints the
#                                 URI of its "postgres" database
#   pg-test-server.sh stop DIR    stops it (quietly does nothing if not running)
# The server refuses to run as root, so under root it runs as the system user
# pitchlore-test (created when missing), which owns DIR (mode 0700).
set -euo pipefail

action=${1:?usage: pg-test-server.sh start|stop DIR}
dir=${2:?usage: pg-test-server.sh start|stop DIR}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/pg_ctl" ] || { echo "pg-test-server: PostgreSQL is not installed (scripts/install-deps.sh)" >&2; exit 1; }

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  owner=pitchlore-test
  id "$owner" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$owner"
  as_owner=(runuser -u "$owner" --)
else
  owner=$(id -un)
fi

case $action in
start)
  mkdir -p "$dir"
  chown "$owner" "$dir"
  chmod 0700 "$dir"
  "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -U pitchlore -A trust -E UTF8 --no-locale --no-sync >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-k $dir -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=100" \
    start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  echo "postgresql:///postgres?host=$dir&user=pitchlore"
  ;;
stop)
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  fi
  ;;
*)
  echo "pg-test-server: unknown action $action" >&2
  exit 2
  ;;
esac
