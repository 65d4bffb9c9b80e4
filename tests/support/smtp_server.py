"""A small SMTP server for the tests, on 127.0.0.1 and a free port.

usage: smtp_server.py FOLDER [--starttls CERT KEY] [--implicit CERT KEY] [--auth USER PASSWORD]

Writes FOLDER/port once it listens. Every AUTH attempt and every delivered message is noted in
FOLDER/events.txt (one line each: "auth <tls> <ok>" or "data <tls> <authenticated> <from> <rcpt,...>"),
and each message's content goes to FOLDER/message-<n>.eml. AUTH is accepted without TLS too, so the
tests can see whether a client would send its password in clear.
"""
import asyncio
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

folder = sys.argv[1]
args = sys.argv[2:]
starttls = implicit = auth = None
while args:
    if args[0] == "--starttls":
        starttls, args = (args[1], args[2]), args[3:]
    elif args[0] == "--implicit":
        implicit, args = (args[1], args[2]), args[3:]
    elif args[0] == "--auth":
        auth, args = (args[1].encode(), args[2].encode()), args[3:]
    else:
        sys.exit("unknown option " + args[0])


def context(pair):
    if pair is None:
        return None
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(pair[0], pair[1])
    return ctx


def note(line):
    with open(os.path.join(folder, "events.txt"), "a") as f:
        f.write(line + "\n")


def authenticator(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and (data.login, data.password) == auth
    note("auth %d %d" % (session.ssl is not None, ok))
    return AuthResult(success=ok, handled=False)


class Handler:
    count = 0

    async def handle_DATA(self, server, session, envelope):
        Handler.count += 1
        with open(os.path.join(folder, "message-%d.eml" % Handler.count), "wb") as f:
            f.write(envelope.original_content)
        note("data %d %d %s %s" % (session.ssl is not None, bool(session.authenticated),
                                   envelope.mail_from, ",".join(envelope.rcpt_tos)))
        return "250 OK"


def factory():
    return SMTP(Handler(), hostname="kov-test", tls_context=context(starttls),
                authenticator=authenticator if auth else None, auth_require_tls=False,
                auth_required=auth is not None)


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(factory, host="127.0.0.1", port=0, ssl=context(implicit))
    port = server.sockets[0].getsockname()[1]
    with open(os.path.join(folder, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
    async with server:
        await server.serve_forever()

asyncio.run(main())
