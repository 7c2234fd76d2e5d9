"""The artwork streams against an independent coder of the same published model.

Usage: ppmd_oracle_test.py PPMD_TOOL ARTWORK_DIR

Each text is compressed by ppmd_tool and by the `ppmd` module (Ppmd8, order 10,
10 MiB, restart when full, end mark); the streams must be byte-identical and each
side must decode the other's stream back to the text, ending at the end mark.
"""

import io
import os
import random
import subprocess
import sys
import tempfile

import ppmd

ORDER, MEMORY, RESTART = 10, 10 << 20, 0


def reference_encode(text):
    out = io.BytesIO()
    encoder = ppmd.Ppmd8Encoder(out, ORDER, MEMORY, RESTART)
    encoder.encode(text)
    encoder.flush()
    return out.getvalue()


def reference_decode(stream, size):
    decoder = ppmd.Ppmd8Decoder(io.BytesIO(stream), ORDER, MEMORY, RESTART)
    # Asking for more than the text shows whether the end mark stops it.
    return decoder.decode(size + 16)


def tool(tool_path, mode, data, work):
    src, dst = os.path.join(work, "in"), os.path.join(work, "out")
    with open(src, "wb") as f:
        f.write(data)
    subprocess.run([tool_path, mode, src, dst], check=True)
    with open(dst, "rb") as f:
        return f.read()


def corpus(artwork_dir):
    yield "one byte", b"<"
    yield "svg opening", b'<svg xmlns="http://www.w3.org/2000/svg'
    yield "short svg", (b'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'
                        b'<rect x="1" y="1" width="8" height="8" fill="#c00"/></svg>\n')
    yield "sentence", "Ein Füchslein läuft über die Straße, ça va très bien.".encode()
    yield "every byte value", bytes(range(256)) * 3
    for name in sorted(os.listdir(artwork_dir)):
        if name.endswith(".svg"):
            with open(os.path.join(artwork_dir, name), "rb") as f:
                yield name, f.read()
    yield "random bytes", random.Random(20261218).randbytes(400 * 1024)


def main():
    tool_path, artwork_dir = sys.argv[1], sys.argv[2]
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for name, text in corpus(artwork_dir):
            ours = tool(tool_path, "e", text, work)
            theirs = reference_encode(text)
            problems = []
            if ours != theirs:
                first = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), min(len(ours), len(theirs)))
                problems.append(f"streams differ from byte {first} ({len(ours)} / {len(theirs)} bytes)")
            if reference_decode(ours, len(text)) != text:
                problems.append("the reference does not decode our stream")
            if tool(tool_path, "d", theirs, work) != text:
                problems.append("ppmd_tool does not decode the reference stream")
            if problems:
                failures += 1
                print(f"FAIL {name}: " + "; ".join(problems))
            else:
                print(f"ok   {name} ({len(text)} -> {len(ours)} bytes)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
