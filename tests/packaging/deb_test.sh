#!/usr/bin/env bash
# The Debian package of tagclean-cli: named after src/Version.h's version,
# holding the tool, its man page and its completion (root's, with the modes
# dpkg expects), with the control fields a package needs and the library
# dependencies that dpkg-shlibdeps found. The tool unpacked from it cleans a
# page and tells the version; `cmake --install` puts the same files under a
# prefix of the user's own.
# Usage: deb_test.sh DEB VERSION_H BUILD_FOLDER
source "$(dirname "$0")/package.sh"
deb=$1
version=$(header_version "$2")
build=$3
[ -n "$version" ] || fail "no version in $2"
architecture=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "tagclean-cli_${version}_$architecture.deb" ] || fail "named $(basename "$deb")"
[ -f "$deb" ] || fail "$deb was not made"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }')
expected_files="-rwxr-xr-x root/root ./usr/bin/tagclean-cli
-rw-r--r-- root/root ./usr/share/bash-completion/completions/tagclean-cli
-rw-r--r-- root/root ./usr/share/man/man1/tagclean-cli.1.gz"
[ "$files" = "$expected_files" ] || fail "the package holds:"$'\n'"$files"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tagclean-cli ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = web ] || fail "Section: $(field Section)"
# The maker of src/ui/Maker.h, as the About window names it.
maker_email=$(sed -n 's/.*kMakerEmail = "\(.*\)";/\1/p' "$(dirname "$2")/ui/Maker.h")
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<$maker_email\>$ ]] || fail "Maintainer: $(field Maintainer)"
# dpkg-shlibdeps names the C and C++ libraries with the versions the tool needs.
for library in libc6 libstdc++6; do
    [[ "$(field Depends)" =~ (^|, )"$library (>= "[0-9] ]] ||
        fail "Depends lacks $library: $(field Depends)"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "Description: $description"

unpack_deb "$deb" "$work/root"
cli="$work/root/usr/bin/tagclean-cli"
[ "$("$cli" --version)" = "tagclean-cli $version" ] || fail "--version: $("$cli" --version)"
make_page "$work/page.htm"
[ "$("$cli" "$work/page.htm")" = "Completed parsing of file: $work/page.htm" ] ||
    fail "the unpacked tool did not clean a page"
[ "$(cat "$work/page.htm")" = "$CLEANED_PAGE" ] || fail "cleaned page: $(cat "$work/page.htm")"

# A user's own prefix, without root: the package's files under it.
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
installed=$(cd "$work/prefix" && find . -type f | sort)
[ "$installed" = "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub("^./usr", ".", $6); print $6 }')" ] ||
    fail "cmake --install put:"$'\n'"$installed"
echo "Debian package: all checks passed"
