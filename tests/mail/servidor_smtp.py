#!/usr/bin/python3
"""A local SMTP server for the mail service's tests and benchmark (aiosmtpd).

Prints "PORTA <n>" once it listens on 127.0.0.1. Every accepted message is written,
decoded, to FOLDER/<n>.json: envelope sender and recipients, the subject and the text
body as decoded strings, and each attachment's file name with its bytes in base64.

  servidor_smtp.py --pasta FOLDER [--porta N] [--recusa-temporaria N] [--so-conta]

  --porta N              listen on port N (default: a free port)

  --recusa-temporaria N  answer the first N messages with 451 (try again later)
  --so-conta             keep no files; print "RECEBIDAS <n>" on stdout on each message
  --login USER:PASSWORD  offer AUTH (without TLS: the tests run on 127.0.0.1) and ask it
  --atraso S             wait S seconds before answering the end of each message's data
  --cala-fim N           keep the first N messages but drop the connection instead of
                         answering the end of their data (the client cannot know)
Recipients whose local part starts with "recusa" are refused with 550.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import signal
import socket
import stat
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Tratador:
    def __init__(self, pasta, recusas, so_conta, atraso=0.0, cala_fim=0):
        self.pasta = pasta
        self.cala_fim = cala_fim
        self.atraso = atraso
        self.recusas = recusas
        self.so_conta = so_conta
        self.recebidas = 0
        self.trava = threading.Lock()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].lower().startswith("recusa"):
            return "550 5.1.1 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        # A server that takes its time per message, so that several senders overlap.
        if self.atraso:
            await asyncio.sleep(self.atraso)
        with self.trava:
            if self.recusas > 0:
                self.recusas -= 1
                return "451 4.3.0 try again later"
            self.recebidas += 1
            n = self.recebidas
        if self.so_conta:
            print(f"RECEBIDAS {n}", flush=True)
            return "250 OK"
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        corpo = msg.get_body(preferencelist=("plain",))
        anexos = []
        for parte in msg.iter_attachments():
            anexos.append({"nome": parte.get_filename(),
                           "bytes": base64.b64encode(parte.get_payload(decode=True)).decode()})
        dados = {"de": envelope.mail_from, "para": envelope.rcpt_tos,
                 "cabecalho_para": str(msg["To"]), "assunto": str(msg["Subject"]),
                 "corpo": corpo.get_content() if corpo is not None else None,
                 "anexos": anexos}
        caminho = os.path.join(self.pasta, f"{n:06d}.json")
        with open(caminho + ".tmp", "w", encoding="utf-8") as f:
            json.dump(dados, f, ensure_ascii=False)
        os.rename(caminho + ".tmp", caminho)
        with self.trava:
            calar = self.cala_fim > 0
            self.cala_fim -= 1 if calar else 0
        if calar:
            server.transport.abort()
            return "250 OK"  # never reaches the client
        return "250 OK"


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pasta", required=True)
    p.add_argument("--recusa-temporaria", type=int, default=0)
    p.add_argument("--so-conta", action="store_true")
    p.add_argument("--login")
    p.add_argument("--atraso", type=float, default=0.0)
    p.add_argument("--cala-fim", type=int, default=0)
    p.add_argument("--porta", type=int, default=0)
    a = p.parse_args()
    os.makedirs(a.pasta, exist_ok=True)
    tratador = Tratador(a.pasta, a.recusa_temporaria, a.so_conta, a.atraso, a.cala_fim)
    porta = a.porta or porta_livre()
    extra = {}
    if a.login:
        usuario, senha = a.login.split(":", 1)

        def autentica(server, session, envelope, mechanism, auth_data):
            ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario
                  and auth_data.password.decode() == senha)
            # handled=False: the server itself answers 535 to a refusal
            return AuthResult(success=ok, handled=False)
        extra = {"authenticator": autentica, "auth_required": True, "auth_require_tls": False}
    controle = Controller(tratador, hostname="127.0.0.1", port=porta,
                          data_size_limit=64 * 1024 * 1024, **extra)
    controle.start()
    print(f"PORTA {porta}", flush=True)
    parar = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: parar.set())
    signal.signal(signal.SIGINT, lambda *_: parar.set())
    # Started by a test through a pipe, it ends with that pipe too (a test that died).
    # Started by a person in the background (stdin a terminal or /dev/null) it runs
    # until it is stopped.
    try:
        por_cano = stat.S_ISFIFO(os.fstat(sys.stdin.fileno()).st_mode)
    except (OSError, ValueError, AttributeError):
        por_cano = False
    if por_cano:
        threading.Thread(target=lambda: (sys.stdin.read(), parar.set()), daemon=True).start()
    parar.wait()
    controle.stop()


if __name__ == "__main__":
    main()
