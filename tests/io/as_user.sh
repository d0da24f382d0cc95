#!/usr/bin/env bash
# Runs a command as an ordinary user when started as root, so that permissions apply.
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env "$@"
fi
exec "$@"
