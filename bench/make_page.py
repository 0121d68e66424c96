#!/usr/bin/env python3
"""Writes a deterministic HTML page of a given size for the benchmark.

    make_page.py SIZE_MB lf|crlf OUTPUT

The page is a gallery: rows of text between image tags whose SRC values are
folder paths with "/" and "\\", quoted with double or single quotes or not at
all, in upper and lower case, some tags split over two lines, and a few
non-image tags whose SRC must stay. The same arguments always give the same
bytes.
"""
import sys

ROW = (
    '<TR><TD CLASS="cell">Picture {n} of the gallery, taken in summer {y}, '
    'shown at full size.</TD>\n'
    '<TD><IMG SRC="images/{y}/thumbs/pic{n}.gif" WIDTH=120 HEIGHT=90 ALT="pic {n}">'
    ' <img src=C:\\site\\photos\\p{n}.jpg alt=x></TD>\n'
    '<TD><A HREF="pages/p{n}.htm">details</A> <IMG SRC=\'../shared/icons\\i{m}.png\'>'
    '<SCRIPT SRC="js/lib{m}.js"></SCRIPT></TD></TR>\n'
)
SPLIT = '<TR><TD><IMG ALT="wide {n}" WIDTH=640\nSRC="/srv/www/site/wide/w{n}.jpg"></TD></TR>\n'


def main():
    size = int(float(sys.argv[1]) * 1024 * 1024)
    line_end = {"lf": "\n", "crlf": "\r\n"}[sys.argv[2]]
    with open(sys.argv[3], "wb") as out:
        written = 0
        n = 0
        out.write(b"<HTML><HEAD><TITLE>Gallery</TITLE></HEAD><BODY><TABLE>" + line_end.encode())
        while written < size:
            block = []
            for _ in range(1000):
                block.append(ROW.format(n=n, y=1990 + n % 30, m=n % 97))
                if n % 5 == 0:
                    block.append(SPLIT.format(n=n))
                n += 1
            data = "".join(block).replace("\n", line_end).encode("ascii")
            out.write(data)
            written += len(data)
        out.write(("</TABLE></BODY></HTML>" + line_end).encode())


if __name__ == "__main__":
    main()
