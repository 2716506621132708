"""A throw-away authority, and a certificate for loopback signed by it, made with the openssl command."""

import ssl
import subprocess
import tempfile
from pathlib import Path

VALID_DAYS = 365


def _issue(name, key, certificate, *options):
    command = ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc",
               "-days", str(VALID_DAYS), "-subj", f"/CN={name}", "-keyout", key, "-out", certificate, *options]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise OSError(f"openssl: {result.stderr.strip()}")


def make_context(authority):
    """Writes a new authority's certificate to that file, and the server's beside it. No key stays on the disk."""
    certificate = authority.with_name("server.pem")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    with tempfile.TemporaryDirectory(dir=authority.parent) as keys:
        authority_key, key = Path(keys, "authority.key"), Path(keys, "server.key")
        _issue("Wobbet local authority", authority_key, authority, "-addext", "keyUsage=critical,keyCertSign")
        _issue("localhost", key, certificate, "-CA", authority, "-CAkey", authority_key,
               "-addext", "basicConstraints=critical,CA:FALSE", "-addext", "extendedKeyUsage=serverAuth",
               "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1")
        context.load_cert_chain(certificate, key)
    return context
