#!/bin/sh
# suite-host as installed: the program lives in /usr/lib/orben-compras, the module in its
# modulos/ folder. Both are found from this script's own place, so an unpacked copy of
# the package works too.
set -e
lib="$(dirname "$(readlink -f "$0")")/../lib/orben-compras"
COMPRAS_MODULE="${COMPRAS_MODULE:-$lib/modulos/libcompras.so}"
export COMPRAS_MODULE
exec "$lib/suite-host" "$@"
