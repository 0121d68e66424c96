#!/usr/bin/env bash
# The Windows ZIP: named after src/Version.h's version, one folder
# tagclean-VERSION/ holding the program, its control, its manifest, the
# command-line tool and a README with CR LF line ends; the executables import
# system DLLs only. The tool unpacked into a new folder cleans a page and
# tells the version; `cmake --install` puts the same files under a prefix.
# Runs the tool under Wine (the prefix of WINEPREFIX).
# Usage: zip_test.sh ZIP VERSION_H BUILD_FOLDER
source "$(dirname "$0")/package.sh"
zip=$1
version=$(header_version "$2")
build=$3
[ -n "$version" ] || fail "no version in $2"
[ "$(basename "$zip")" = "tagclean-$version-win64.zip" ] || fail "named $(basename "$zip")"
[ -f "$zip" ] || fail "$zip was not made"

folder="tagclean-$version"
files=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected_files=$(printf "$folder/%s\n" FLATBTN.OCX README.txt tagclean-cli.exe tagclean.exe \
    tagclean.exe.manifest | sort)
[ "$files" = "$expected_files" ] || fail "the archive holds:"$'\n'"$files"

mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip") || fail "unzip failed"
program="$work/unpacked/$folder"

readme="$program/README.txt"
lines=$(wc -l <"$readme")
[ "$lines" -gt 20 ] || fail "README.txt has $lines lines"
[ "$(grep -c $'\r$' "$readme")" -eq "$lines" ] || fail "README.txt has lines without CR LF"
[ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "README.txt's last line has no CR LF"
[ "$(head -n 1 "$readme")" = "Tag Cleaner $version"$'\r' ] || fail "README.txt begins: $(head -n 1 "$readme")"
for topic in "tagclean.exe" "tagclean-cli [OPTION]... PATH..." "--help" "TAGCLEAN.log" "registry"; do
    grep -qF -- "$topic" "$readme" || fail "README.txt does not mention $topic"
done

# A DLL the system has is in Windows' own folder; a runtime that would have
# to travel with the program is not.
system32="${WINEPREFIX:-$HOME/.wine}/drive_c/windows/system32"
[ -d "$system32" ] || fail "no Wine prefix at ${WINEPREFIX:-$HOME/.wine}"
for binary in tagclean.exe FLATBTN.OCX tagclean-cli.exe; do
    imports=$(x86_64-w64-mingw32-objdump -p "$program/$binary" | sed -n 's/^\s*DLL Name: //p')
    [ -n "$imports" ] || fail "$binary imports nothing"
    while read -r dll; do
        [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] ||
            fail "$binary imports $dll, which Windows does not have"
    done <<<"$imports"
done

cli=("wine" "$program/tagclean-cli.exe")
[ "$("${cli[@]}" --version 2>/dev/null | tr -d '\r')" = "tagclean-cli $version" ] ||
    fail "--version: $("${cli[@]}" --version 2>&1)"
make_page "$work/page.htm"
page="Z:${work//\//\\}\\page.htm"
[ "$("${cli[@]}" "$page" 2>/dev/null | tr -d '\r')" = "Completed parsing of file: $page" ] ||
    fail "the unpacked tool did not clean a page"
[ "$(cat "$work/page.htm")" = "$CLEANED_PAGE" ] || fail "cleaned page: $(cat "$work/page.htm")"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
installed=$(cd "$work/prefix" && find . -type f | sed "s|^\./|$folder/|" | sort)
[ "$installed" = "$expected_files" ] || fail "cmake --install put:"$'\n'"$installed"
echo "Windows ZIP: all checks passed"
