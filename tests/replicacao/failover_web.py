"""The web quotation service through a primary failure and a promotion.

Two clusters of the test's own in synchronous streaming replication (tools/pgcluster.sh
standby); the service is given both with target_session_attrs=read-write. A supplier
saves a draft; the primary fails; a save while no server accepts writes must not report
success; after the standby's promotion the page shows the draft committed before the
failure, and a save goes through again, by the same service process.

    python3 failover_web.py REPO COTACAO_WEB
"""
import base64
import getpass
import html.parser
import http.client
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

REPO, SERVICO = sys.argv[1], sys.argv[2]
PGC = os.path.join(REPO, "tools", "pgcluster.sh")


def falha(texto):
    sys.exit("FAIL: " + texto)


def pgc(*args):
    subprocess.run(["bash", PGC, *args], check=True)


def psql(pasta, sql):
    # the clusters' superuser, as pgcluster.sh makes it
    usuario = "postgres" if os.geteuid() == 0 else getpass.getuser()
    r = subprocess.run(["psql", "-X", "-qAt", "-v", "ON_ERROR_STOP=1", "-h", os.path.join(pasta, "socket"),
                        "-U", usuario, "-d", "orben", "-c", sql], capture_output=True, text=True)
    if r.returncode != 0:
        falha(f"psql: {sql}\n{r.stderr}")
    return r.stdout.strip()


class Campos(html.parser.HTMLParser):
    """The form's fields as the page fills them (inputs, text areas, selected options)."""

    def __init__(self):
        super().__init__()
        self.valores, self._texto, self._select = {}, None, None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "input" and a.get("name") and a.get("type") not in ("file", "submit"):
            self.valores[a["name"]] = a.get("value") or ""
        elif tag == "textarea" and a.get("name"):
            self._texto = a["name"]
            self.valores[self._texto] = ""
        elif tag == "select" and a.get("name"):
            self._select = a["name"]
        elif tag == "option" and self._select and ("selected" in a or self._select not in self.valores):
            self.valores[self._select] = a.get("value") or ""

    def handle_endtag(self, tag):
        if tag == "textarea":
            self._texto = None
        elif tag == "select":
            self._select = None

    def handle_data(self, data):
        if self._texto:
            self.valores[self._texto] += data


def pede(porta, metodo, caminho, corpo=None, cabecalhos=None):
    c = http.client.HTTPConnection("127.0.0.1", porta, timeout=60)
    c.request(metodo, caminho, body=corpo, headers=cabecalhos or {})
    r = c.getresponse()
    resposta = (r.status, r.getheader("Location") or "", r.read().decode("utf-8", "replace"))
    c.close()
    return resposta


def main():
    base = tempfile.mkdtemp(prefix="compras-repl-web.", dir="/tmp")
    os.chmod(base, 0o755)
    p, s = os.path.join(base, "primario"), os.path.join(base, "standby")
    servico = None
    try:
        pgc("reset", p, "--fast")
        # the registers and the purchasing helpers (compras_teste) the offer is made with
        fixtures = sorted(os.path.join(REPO, "tests", "fixtures", f)
                          for f in os.listdir(os.path.join(REPO, "tests", "fixtures"))
                          if f.endswith(".sql") and f <= "100_purchasing.sql")
        pgc("load", p, "orben", *fixtures)
        pgc("standby", s, p)
        cotacao = psql(p, "SELECT compras_teste.novo_processo(901, '{9101,9102}', '{10,4}')")
        participacao = psql(p, f"SELECT compras_teste.participa({cotacao}, 9201)")

        senha = base64.b32encode(os.urandom(10)).decode()
        ambiente = dict(os.environ,
                        COTACAO_WEB_CONEXAO=f"host={p}/socket,{s}/socket target_session_attrs=read-write "
                                            "dbname=orben user=orben_web",
                        COTACAO_WEB_ENDERECO="127.0.0.1", COTACAO_WEB_PORTA="0",
                        COMPRAS_USUARIO_PROCESSO_WEB="orben", COMPRAS_SENHA_PROCESSO_WEB=senha)
        ambiente.pop("COTACAO_WEB_CONFIG", None)
        log = open(os.path.join(base, "web.log"), "w")
        servico = subprocess.Popen([SERVICO], env=ambiente, stdout=subprocess.PIPE, stderr=log, text=True)
        linha = servico.stdout.readline()
        if not linha.startswith("listening on "):
            falha("the service did not start: " + open(os.path.join(base, "web.log")).read())
        porta = int(linha.split()[-1])

        conta = base64.b64encode(f"orben:{senha}".encode()).decode()
        status, _, corpo = pede(porta, "GET", f"/token/{participacao}", cabecalhos={"Authorization": "Basic " + conta})
        if status != 200:
            falha(f"the token service answered {status}")
        token = json.loads(corpo)

        def campos():
            status, _, pagina = pede(porta, "GET", f"/cotacao/{token}")
            if status != 200:
                falha(f"the page answered {status}")
            leitor = Campos()
            leitor.feed(pagina)
            return leitor.valores

        def salva(preco):
            valores = campos()
            valores.update({"q_9101": "10", "p_9101": preco, "q_9102": "4", "p_9102": "3", "acao": "rascunho"})
            return pede(porta, "POST", f"/cotacao/{token}", urllib.parse.urlencode(valores),
                        {"Content-Type": "application/x-www-form-urlencoded"})

        status, onde, _ = salva("2,00")
        if status != 303 or "m=salvo" not in onde:
            falha(f"the first save answered {status} {onde}")
        formulario = campos()  # kept to send while no server accepts writes

        pgc("crash", p)
        formulario.update({"p_9101": "3,00", "acao": "rascunho"})
        status, onde, _ = pede(porta, "POST", f"/cotacao/{token}", urllib.parse.urlencode(formulario),
                               {"Content-Type": "application/x-www-form-urlencoded"})
        print(f"save while no server accepts writes: {status} {onde}")
        if status == 303 and "m=salvo" in onde:
            falha("a save reported success while no server accepted writes")

        pgc("promote", s)
        if psql(s, "SELECT pg_is_in_recovery()") != "f":
            falha("the standby was not promoted")
        if campos().get("p_9101") != "2,00":
            falha(f"after the promotion the page shows {campos().get('p_9101')!r}, not the draft saved before")
        status, onde, _ = salva("4,00")
        if status != 303 or "m=salvo" not in onde:
            falha(f"a save after the promotion answered {status} {onde}")
        if campos().get("p_9101") != "4,00":
            falha("the save after the promotion is not on the page")
        if servico.poll() is not None:
            falha("the service stopped")
        print("ok: the web quotation service went on through the failover")
    finally:
        if servico:
            servico.terminate()
            servico.wait(timeout=30)
        for pasta in (s, p):
            subprocess.run(["bash", PGC, "stop", pasta], capture_output=True)
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
