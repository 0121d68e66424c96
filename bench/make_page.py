#!/usr/bin/env python3
"""Writes a deterministic HTML page of a given size for the benchmark.

    make_page.py SIZE_MB lf|crlf OUTPUT [--kind gallery|distinct|tags] [--one-line]

gallery (the default): rows of text between image tags whose SRC values are
folder paths with "/" and "\\", quoted with double or single quotes or not at
all, in upper and lower case, some tags split over two lines, and a few
non-image tags whose SRC must stay; many pictures are named more than once.

distinct: rows in which nearly every picture has a path of its own, so that
what a run remembers of the pictures grows with every row.

tags: image tags only, one to a line, each naming a picture of its own
without a folder: nothing is stripped or remembered, so a run's memory is
that of its lines alone.

--one-line puts the whole page on a single line: every line end but the
last becomes a space, so the page keeps its size and its tags.

The same arguments always give the same bytes.
"""
import argparse

GALLERY_ROW = (
    '<TR><TD CLASS="cell">Picture {n} of the gallery, taken in summer {y}, '
    'shown at full size.</TD>\n'
    '<TD><IMG SRC="images/{y}/thumbs/pic{n}.gif" WIDTH=120 HEIGHT=90 ALT="pic {n}">'
    ' <img src=C:\\site\\photos\\p{n}.jpg alt=x></TD>\n'
    '<TD><A HREF="pages/p{n}.htm">details</A> <IMG SRC=\'../shared/icons\\i{m}.png\'>'
    '<SCRIPT SRC="js/lib{m}.js"></SCRIPT></TD></TR>\n'
)
GALLERY_SPLIT = '<TR><TD><IMG ALT="wide {n}" WIDTH=640\nSRC="/srv/www/site/wide/w{n}.jpg"></TD></TR>\n'

DISTINCT_ROW = (
    '<TR><TD CLASS="cell">Photograph {n}, taken in {y} on the walk through the old town, '
    'with the market and the bridge in the morning light.</TD>\n'
    '<TD><IMG SRC="photos/{y}/walk{w}/img_{n}.jpg" WIDTH=160 HEIGHT=120 ALT="photo {n}">'
    '</TD><TD><A HREF="photos/{y}/walk{w}/img_{n}.htm">larger</A></TD></TR>\n'
)

TAG = '<img src="p{n}.gif" alt="picture {n}">\n'


def rows(kind):
    """The page's rows of `kind`, one after another without end."""
    n = 0
    while True:
        if kind == "gallery":
            split = GALLERY_SPLIT.format(n=n) if n % 5 == 0 else ""
            yield GALLERY_ROW.format(n=n, y=1990 + n % 30, m=n % 97) + split
        elif kind == "distinct":
            yield DISTINCT_ROW.format(n=n, y=1990 + n % 30, w=n % 13)
        else:
            yield TAG.format(n=n)
        n += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("size_mb", type=float)
    parser.add_argument("ends", choices=["lf", "crlf"])
    parser.add_argument("output")
    parser.add_argument("--kind", choices=["gallery", "distinct", "tags"], default="gallery")
    parser.add_argument("--one-line", action="store_true")
    args = parser.parse_args()
    size = int(args.size_mb * 1024 * 1024)
    line_end = " " if args.one_line else {"lf": "\n", "crlf": "\r\n"}[args.ends]
    final_end = {"lf": "\n", "crlf": "\r\n"}[args.ends]
    source = rows(args.kind)
    with open(args.output, "wb") as out:
        written = 0
        out.write(b"<HTML><HEAD><TITLE>Gallery</TITLE></HEAD><BODY><TABLE>" + line_end.encode())
        while written < size:
            block = "".join(next(source) for _ in range(1000))
            data = block.replace("\n", line_end).encode("ascii")
            out.write(data)
            written += len(data)
        out.write(("</TABLE></BODY></HTML>" + final_end).encode())


if __name__ == "__main__":
    main()
