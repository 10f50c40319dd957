#!/usr/bin/python3
"""Test helper for the mail layer, independent of it: decodes messages with
Python's own e-mail package and runs a local SMTP server (aiosmtpd).

  decode                  raw message on stdin, JSON description on stdout
  serve OUT_DIR [options] SMTP server on 127.0.0.1; prints "PORT n" when ready,
                          stops when stdin closes; each message received goes
                          to OUT_DIR/message-N.json, each AUTH attempt to
                          OUT_DIR/auth.log
Exits with 77 when aiosmtpd is not installed.
"""
import argparse
import base64
import json
import os
import socket
import ssl
import sys
from email import message_from_bytes, policy


def describe(raw):
    msg = message_from_bytes(raw, policy=policy.default)

    def addresses(name):
        field = msg[name]
        if field is None:
            return []
        return [{"name": a.display_name, "address": a.addr_spec} for a in field.addresses]

    body = msg.get_body(("plain",))
    attachments = []
    for part in msg.iter_attachments():
        attachments.append({
            "filename": part.get_filename(),
            "bytes": base64.b64encode(part.get_content()).decode("ascii"),
        })
    lines = raw.split(b"\r\n")
    return {
        "subject": str(msg["subject"]),
        "from": addresses("from"),
        "to": addresses("to"),
        "cc": addresses("cc"),
        "comments": str(msg["comments"]) if msg["comments"] else "",
        "x_priority": str(msg["x-priority"]) if msg["x-priority"] else "",
        "receipt_to": str(msg["disposition-notification-to"] or ""),
        "body": body.get_content() if body is not None else None,
        "attachments": attachments,
        "longest_line": max(len(line) for line in lines),
        "bare_line_feeds": raw.replace(b"\r\n", b"").count(b"\n"),
    }


def serve(args):
    try:
        from aiosmtpd.controller import Controller
        from aiosmtpd.smtp import AuthResult, LoginPassword
    except ImportError:
        sys.exit(77)

    out = args.out
    count = [0]

    def encrypted(server, session):
        return session.ssl is not None or \
            server.transport.get_extra_info("ssl_object") is not None

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            description = describe(envelope.original_content)
            description["envelope_from"] = envelope.mail_from
            description["envelope_to"] = envelope.rcpt_tos
            description["tls"] = encrypted(server, session)
            with open(os.path.join(out, "message-%d.json" % count[0]), "w") as f:
                json.dump(description, f)
            return "250 Message accepted"

    def authenticator(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(out, "auth.log"), "a") as f:
            f.write("%s tls=%s\n" % (mechanism, encrypted(server, session)))
        if isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode() \
                and auth_data.password == args.password.encode():
            return AuthResult(success=True)
        return AuthResult(success=False, handled=False)

    context = None
    if args.tls != "none":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()

    options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator,
                   auth_required=bool(args.user), auth_require_tls=False)
    if args.tls == "starttls":
        options["tls_context"] = context
    elif args.tls == "implicit":
        options["ssl_context"] = context
    controller = Controller(Handler(), **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    sys.stdin.read()
    controller.stop()


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("decode")
    s = sub.add_parser("serve")
    s.add_argument("out")
    s.add_argument("--tls", choices=["none", "starttls", "implicit"], default="none")
    s.add_argument("--cert")
    s.add_argument("--key")
    s.add_argument("--user", default="")
    s.add_argument("--password", default="")
    args = parser.parse_args()
    if args.command == "decode":
        json.dump(describe(sys.stdin.buffer.read()), sys.stdout)
    else:
        serve(args)


if __name__ == "__main__":
    main()
