# Shared steps of the package tests; source it from a test script.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The version text of src/Version.h.
header_version() { sed -n 's/^#define TAGCLEAN_VERSION_TEXT "\(.*\)"$/\1/p' "$1"; }

# The options of the tool's --help (on standard input): the first column of
# its option lines, "-r, --recursive" or "--tag1 TEXT".
help_options() {
    grep -E '^  -' | sed -E 's/^  //; s/  .*//' | tr ', ' '\n\n' | grep -E '^-' | sort -u
}

# What the man page and the completion must offer: --help's options.
expected_options() { help_options; }

# Unpacks the Debian package `deb` into the folder `into`, as dpkg would
# install it but under that folder.
unpack_deb() { dpkg-deb -x "$1" "$2"; }

# A page as a user has it, and as the tool leaves it.
make_page() { printf '<P><IMG SRC="images/a.gif"> <A HREF="x/b.htm">b</A>\n' >"$1"; }
CLEANED_PAGE=$'<P><IMG SRC="a.gif"> <A HREF="x/b.htm">b</A>\r'
