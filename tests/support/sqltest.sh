#!/usr/bin/env bash
# Runs one SQL test file in a fresh database cloned from the template, then drops it.
# The file signals failure by raising an error; psql stops at the first one.
set -euo pipefail
file=$1
db="sqltest_$(basename "$file" .sql)_$$"
psql -X -q -d postgres -c "CREATE DATABASE \"$db\" TEMPLATE \"$COMPRAS_TEST_TEMPLATE\""
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true' EXIT
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$file"
echo "ok: $(basename "$file")"
