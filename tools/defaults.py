#!/usr/bin/env python3
"""Makes the files that a first start installs.

    defaults.py text SOURCE TARGET     UTF-8 with LF becomes Windows-1252 with CR LF
    defaults.py allow NAME TARGET      the configuration file that names the program's INI file
"""
import sys
from pathlib import Path

ALLOW_SIZE = 252
ALLOW_NAME_OFFSET = 232

kind, source, target = sys.argv[1:]
if kind == "allow":
    content = (bytes(ALLOW_NAME_OFFSET) + source.encode("ascii")).ljust(ALLOW_SIZE, b"\0")
else:
    content = Path(source).read_text(encoding="utf-8").replace("\n", "\r\n").encode("cp1252")
Path(target).parent.mkdir(parents=True, exist_ok=True)
Path(target).write_bytes(content)
