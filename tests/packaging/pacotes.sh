#!/usr/bin/env bash
# Makes the Debian packages from the build folder (cpack), checks their contents and
# control files with dpkg-deb and, when installed, lintian; unpacks them into a throwaway
# root (the machine itself is not touched) and runs the installed programs against a
# database of the test cluster: the host renders the module's first screen, the web
# service answers its health check, the mail service empties its queue, the upgrade
# command finds the database current.
#
#   pacotes.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
export PGOPTIONS="-c client_min_messages=warning"
tmp=$(mktemp -d /tmp/compras-pacotes.XXXXXX)
chmod 755 "$tmp"
db="pacotes_$$"
web_pid=
fim() {
  [ -z "$web_pid" ] || kill "$web_pid" 2>/dev/null || true
  psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap fim EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }

echo "== cpack"
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pacotes" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log"; falha "cpack failed"; }
deb() {
  local f
  f=$(find "$tmp/pacotes" -maxdepth 1 -name "$1_*.deb" | head -n 1)
  [ -n "$f" ] || falha "no package $1 was made"
  echo "$f"
}
modulo=$(deb orben-compras); web=$(deb orben-cotacao-web); mail=$(deb orben-suite-mail)
banco=$(deb orben-compras-database)
ls -l "$tmp/pacotes"/*.deb

echo "== contents"
# tem PACKAGE REGEX: the package's file list (dpkg-deb -c) has a line matching REGEX.
# (grep reads a captured text: with pipefail, grep -q ending a pipe early fails the pipe)
tem() { grep -Eq "$2" <<<"$(dpkg-deb -c "$1")" || falha "$(basename "$1") lacks $2"; }
arquivo() { dpkg-deb --fsys-tarfile "$1" | tar -xO "$2"; }
controle() { dpkg-deb --ctrl-tarfile "$1" | tar -xO "./$2"; }
campo() { dpkg-deb -f "$1" "$2"; }

tem "$modulo" '^-rwxr-xr-x root/root .* \./usr/bin/suite-host$'
tem "$modulo" '^-rw-r--r-- root/root .* \./usr/lib/orben-compras/modulos/libcompras\.so$'
tem "$modulo" '^-rwxr-xr-x root/root .* \./usr/lib/orben-compras/suite-host$'
tem "$modulo" '^-rw------- root/root .* \./etc/orben/compras\.conf$'
[ "$(controle "$modulo" conffiles)" = /etc/orben/compras.conf ] || falha "compras.conf is not a conffile"
grep -q 'libqt6widgets6' <<<"$(campo "$modulo" Depends)" || falha "orben-compras does not depend on Qt: $(campo "$modulo" Depends)"
grep -q 'libpq5' <<<"$(campo "$modulo" Depends)" || falha "orben-compras does not depend on libpq"

for s in "cotacao-web:$web:cotacao-web.conf" "suite-mail:$mail:mail.conf"; do
  IFS=: read -r servico pacote conf <<<"$s"
  tem "$pacote" "^-rwxr-xr-x root/root .* \./usr/bin/$servico\$"
  tem "$pacote" "^-rw-r--r-- root/root .* \./lib/systemd/system/$servico\.service\$"
  tem "$pacote" "^-rw------- root/root .* \./etc/orben/$conf\$"
  [ "$(controle "$pacote" conffiles)" = "/etc/orben/$conf" ] || falha "$conf is not a conffile"
  grep -q 'adduser' <<<"$(campo "$pacote" Depends)" || falha "$(basename "$pacote") does not depend on adduser"
  unidade=$(arquivo "$pacote" "./lib/systemd/system/$servico.service")
  for linha in "Restart=on-failure" "User=$servico" "Group=$servico" "ExecStart=/usr/bin/$servico" \
               "WantedBy=multi-user.target"; do
    grep -qx "$linha" <<<"$unidade" || falha "$servico.service lacks $linha"
  done
  postinst=$(controle "$pacote" postinst)
  grep -q "adduser --system --group --home /var/lib/$servico .* $servico\$" <<<"$postinst" ||
    falha "the postinst of $servico does not make its system user"
  grep -q "chown $servico:$servico /etc/orben/$conf" <<<"$postinst" && grep -q "chmod 0600 /etc/orben/$conf" <<<"$postinst" ||
    falha "the postinst of $servico does not give its settings file to its user alone"
  grep -q "deb-systemd-invoke stop $servico.service" <<<"$(controle "$pacote" prerm)" || falha "the prerm does not stop $servico"
  # No settings are active by default: every key is commented out.
  arquivo "$pacote" "./etc/orben/$conf" | grep -Ev '^(;|\[|$)' && falha "$conf sets values by default"
done

[ "$(campo "$banco" Architecture)" = all ] || falha "the database package is not architecture-independent"
tem "$banco" '^-rwxr-xr-x root/root .* \./usr/bin/orben-compras-migrar$'
tem "$banco" '\./usr/share/orben-compras/database/schema/005_migracoes\.sql$'
tem "$banco" '\./usr/share/orben-compras/database/migrations/README\.md$'
for f in "$modulo" "$web" "$mail" "$banco"; do
  tem "$f" '\./usr/share/doc/[a-z-]+/copyright$'
done

if command -v lintian >/dev/null; then
  echo "== lintian"
  # --tag-display-limit 0: every finding is shown; errors and warnings fail the test.
  lintian --tag-display-limit 0 --fail-on error,warning "$modulo" "$web" "$mail" "$banco" ||
    falha "lintian found faults in the packages"
else
  echo "lintian is not installed (tools/setup.sh installs it): contents checked with dpkg-deb only"
fi

echo "== unpacked into $tmp/raiz"
raiz="$tmp/raiz"
for f in "$modulo" "$web" "$mail" "$banco"; do dpkg-deb -x "$f" "$raiz"; done
for f in etc/orben/compras.conf etc/orben/cotacao-web.conf etc/orben/mail.conf; do
  [ "$(stat -c %a "$raiz/$f")" = 600 ] || falha "$f is not 0600 once unpacked"
done
for f in "$raiz/usr/bin/cotacao-web" "$raiz/usr/bin/suite-mail" "$raiz/usr/lib/orben-compras/suite-host" "$raiz/usr/lib/orben-compras/modulos/libcompras.so"; do
  if ldd "$f" | grep 'not found'; then falha "$f needs a library that is not there"; fi
done

psql -X -q -d postgres -c "CREATE DATABASE \"$db\" TEMPLATE \"$COMPRAS_TEST_TEMPLATE\""

# The host from the installed files renders the module's first screen, as a buyer.
unset COMPRAS_MODULE
png="$tmp/tela.png"
QT_QPA_PLATFORM=offscreen "$raiz/usr/bin/suite-host" "dbname=$db user=comprador_teste" --png "$png" ||
  falha "the installed suite-host did not render the screen"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || falha "no PNG was written"
# ... and the module it loaded was the installed one: without it the host fails.
mv "$raiz/usr/lib/orben-compras/modulos/libcompras.so" "$tmp/libcompras.so"
if QT_QPA_PLATFORM=offscreen "$raiz/usr/bin/suite-host" "dbname=$db user=comprador_teste" --png "$png" 2>"$tmp/erro"; then
  falha "the installed suite-host ran without its module"
fi
grep -q "$raiz/usr/bin/../lib/orben-compras/modulos/libcompras.so" "$tmp/erro" || falha "the host looked elsewhere: $(cat "$tmp/erro")"
mv "$tmp/libcompras.so" "$raiz/usr/lib/orben-compras/modulos/libcompras.so"

# The web service from the installed files, with a settings file as the package lays out.
porta=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
conf="$tmp/cotacao-web.conf"
(umask 077; printf '[cotacao-web]\nConexao=host=%s dbname=%s user=orben_web\nPorta=%s\nUsuarioProcessoWeb=teste\nSenhaProcessoWeb=%s\n' \
   "$PGHOST" "$db" "$porta" "$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')" >"$conf")
COTACAO_WEB_CONFIG="$conf" "$raiz/usr/bin/cotacao-web" >"$tmp/web.log" 2>&1 &
web_pid=$!
resposta=
for _ in $(seq 1 100); do
  resposta=$(/usr/bin/python3 -c "import urllib.request; print(urllib.request.urlopen('http://127.0.0.1:$porta/saude', timeout=2).read().decode().strip())" 2>/dev/null) && break
  kill -0 "$web_pid" 2>/dev/null || { cat "$tmp/web.log"; falha "the installed cotacao-web stopped"; }
  sleep 0.1
done
[ "$resposta" = ok ] || { cat "$tmp/web.log"; falha "the installed cotacao-web did not answer its health check"; }
kill "$web_pid"; wait "$web_pid" 2>/dev/null || true; web_pid=

# The mail service from the installed files empties an empty queue and stops.
psql -X -q -d "$db" -c "TRUNCATE orben.notificacao CASCADE"
(umask 077; printf '[mail]\n' >"$tmp/mail.conf")
ORBEN_MAIL_CONFIG="$tmp/mail.conf" ORBEN_MAIL_CONEXAO="dbname=$db user=correio_teste" timeout 60 \
  "$raiz/usr/bin/suite-mail" --ate-esvaziar >"$tmp/mail.log" 2>&1 || { cat "$tmp/mail.log"; falha "the installed suite-mail failed"; }

# The upgrade command with the installed scripts: the template counts as current.
saida=$("$raiz/usr/bin/orben-compras-migrar" list "dbname=$db")
tail -n 1 <<<"$saida" | grep -qx '0 pending' || falha "the installed upgrade command: $saida"
echo "ok: packages"
