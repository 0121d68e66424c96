#!/usr/bin/env python3
"""What a user might write in Python: strip folder paths from image SRC
values with re.sub, line by line from standard input to standard output."""
import re
import sys

IMAGE_PATH = re.compile(rb"""(<img\b[^>]*?\bsrc=["']?)[^"'\s>]*[/\\]""", re.IGNORECASE)

for line in sys.stdin.buffer:
    sys.stdout.buffer.write(IMAGE_PATH.sub(rb"\1", line))
