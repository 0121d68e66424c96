#!/usr/bin/env bash
# The setup program as a user meets it, in a new Wine prefix: an older
# version installed silently in the default folder, then this one into
# another folder (an upgrade: one uninstall entry, nothing of the old one
# left); each entry in place and each started as the shell starts it; then a
# silent uninstall that leaves the prefix's files and registry as they were,
# but for the pages and backups a user keeps beside and inside the program's
# folder.
# While the program runs (its file held), neither the setup program nor the
# uninstaller changes anything, and both say they failed.
# Usage: installer_test.sh SETUP ZIP VERSION HoldFile.exe WindowTexts.exe ARTEFACTS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/e2e.sh"
source "$here/../e2e/folder_common.sh"
setup=$1
zip=$2
version=$3
hold_file=$4
shift 4

# A prefix of its own, whatever the caller's: the test needs one where
# nothing was ever installed.
prefix=$(mktemp -d /tmp/tagclean-installer-prefix.XXXXXX)
export WINEPREFIX=$prefix
e2e_init installer "(installed)" "$@"
installer_cleanup() {
    local status=$?
    [ $status -ne 0 ] && e2e_shot failure >/dev/null 2>&1
    tagclean_stop_wine
    rm -rf "$prefix"
    (exit $status)
    e2e_cleanup
}
trap installer_cleanup EXIT
tagclean_start_wine "$prefix" >/dev/null 2>&1

[ "$(basename "$setup")" = "tagclean-$version-win64-setup.exe" ] || e2e_fail "named $(basename "$setup")"
[ -f "$setup" ] || e2e_fail "$setup was not made"

UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
ENTRY="$UNINSTALL\\TagCleaner"
CLASSES='HKCU\Software\Classes'

# The Unix path of a path on the prefix's drive C:.
unix_path() {
    local path=$1
    [[ "$path" == [Cc]:\\* ]] || e2e_fail "not on drive C: $path"
    path=${path:2}
    echo "$WINEPREFIX/drive_c${path//\\//}"
}

# The data of value `name` of `key` ("" for the key's default value); fails
# when either is missing.
reg_value() {
    local key=$1 name=$2 out
    if [ -z "$name" ]; then
        out=$(wine reg query "$key" /ve 2>/dev/null) || return 1
    else
        out=$(wine reg query "$key" /v "$name" 2>/dev/null) || return 1
    fi
    tr -d '\r' <<<"$out" | sed -n -E 's/^    .*    REG_[A-Z_]+    (.*)$/\1/p'
}

expect_value() {
    local key=$1 name=$2 expected=$3 actual
    actual=$(reg_value "$key" "$name") || e2e_fail "no value '$name' in $key"
    [ "$actual" = "$expected" ] ||
        e2e_fail "$key '$name':"$'\n'"  is:       $actual"$'\n'"  expected: $expected"
}

key_exists() { wine reg query "$1" >/dev/null 2>&1; }

# The keys of HKCU, one a line, but two that are no install's: the user's
# own Software\Classes (on Windows a hive of its own, always there; Wine
# makes it with its first key) and Wine's record of a window program's start.
user_keys() {
    wine reg export HKCU "$E2E_WORK/hkcu.reg" /y >/dev/null 2>&1 || e2e_fail "reg export failed"
    iconv -f UTF-16 -t UTF-8 "$E2E_WORK/hkcu.reg" | tr -d '\r' | grep '^\[' |
        grep -v -e '^\[HKEY_CURRENT_USER\\Software\\Classes\]$' \
            -e '^\[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters\\' | LC_ALL=C sort
}

# Every file and folder of drive C: but the temporary folders', where the
# uninstaller runs from a copy of itself, as Windows' own do.
drive_c_tree() {
    (cd "$WINEPREFIX/drive_c" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \) -prune \
        -o -print | LC_ALL=C sort)
}

# Runs `program` (a Windows path) with `options` as they are: the setup
# program and the uninstaller take a folder unquoted, blanks and all, after
# /D= or _?= at the end. Its exit status is the program's.
run_silent() {
    local program=$1 options=${2:-}
    wine "$(dirname "$E2E_TEXTS")/tagclean_start_raw.exe" "$program" "\"$program\" /S $options" \
        >"$E2E_WORK/setup.log" 2>&1
}

# A silent install with the given options; fails unless it succeeds.
install() {
    run_silent "$(e2e_windows_path "$1")" "${2:-}" ||
        e2e_fail "$(basename "$1") /S ${2:-} failed: $(cat "$E2E_WORK/setup.log")"
}

# The pages a user keeps: one with its backup, and their MD5s.
user_page() {
    mkdir -p "$(dirname "$1")"
    e2e_page "$1"
    e2e_page "$1.bak"
    md5sum "$1" "$1.bak" >>"$E2E_WORK/pages.md5"
}

local_app_data=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
app_data=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
[[ "$local_app_data" == C:* && "$app_data" == C:* ]] || e2e_fail "profile folders: $local_app_data $app_data"
tree_before=$(drive_c_tree)
keys_before=$(user_keys)

# --- An older version, made from the ZIP's files with one file more, in the
# default folder.
mkdir "$E2E_WORK/old"
(cd "$E2E_WORK/old" && unzip -q "$zip") || e2e_fail "cannot unpack $zip"
old_files=$(echo "$E2E_WORK"/old/tagclean-*)
echo "a file this version no longer ships" >"$old_files/CHANGES.txt"
cmake -DFILES="$old_files" -DVERSION=0.9.0 -DPUBLISHER=old -DWEB_ADDRESS=https://example.org/ \
    -DOUTPUT="$E2E_WORK/tagclean-0.9.0-win64-setup.exe" -P "$here/../../packaging/make_installer.cmake" \
    >"$E2E_WORK/make.log" 2>&1 || e2e_fail "the older setup program: $(cat "$E2E_WORK/make.log")"
install "$E2E_WORK/tagclean-0.9.0-win64-setup.exe"
old_folder="$local_app_data\\Programs\\Tag Cleaner"
expect_value "$ENTRY" DisplayVersion 0.9.0
expect_value "$ENTRY" InstallLocation "$old_folder"
[ -f "$(unix_path "$old_folder")/CHANGES.txt" ] || e2e_fail "the older version is not in $old_folder"

# --- This version, into a folder of the user's site, beside a page.
user_page "$WINEPREFIX/drive_c/site/page.htm"
folder='C:\site\Tag Cleaner'
install "$setup" "/D=$folder"
folder_unix=$(unix_path "$folder")
[ "$(wine reg query "$UNINSTALL" 2>/dev/null | tr -d '\r' | grep -c '\\Uninstall\\')" -eq 1 ] ||
    e2e_fail "not one uninstall entry:"$'\n'"$(wine reg query "$UNINSTALL" | tr -d '\r')"
[ ! -e "$(unix_path "$old_folder")" ] && [ ! -e "$(unix_path "$local_app_data\\Programs")" ] ||
    e2e_fail "the older version's folder is left: $(ls -R "$(unix_path "$local_app_data\\Programs")")"

# The program's folder holds the ZIP's files as they are, and the uninstaller.
mkdir "$E2E_WORK/zip"
(cd "$E2E_WORK/zip" && unzip -q "$zip") || e2e_fail "cannot unpack $zip"
zip_files=$(echo "$E2E_WORK"/zip/tagclean-*)
expect_program_folder() {
    [ "$(ls "$folder_unix" | LC_ALL=C sort)" = "$( (ls "$zip_files" && echo uninstall.exe) | LC_ALL=C sort)" ] ||
        e2e_fail "the program's folder holds: $(ls "$folder_unix")"
    for file in "$zip_files"/*; do
        cmp -s "$file" "$folder_unix/$(basename "$file")" || e2e_fail "$(basename "$file") differs from the ZIP's"
    done
}
expect_program_folder

size=$(du -cb "$folder_unix"/* | tail -n 1 | cut -f 1)
publisher=$(sed -n 's/.*kMakerNameCodes = CodesOf<std::uint16_t>(u"\(.*\)");/\1/p' "$here/../../src/ui/Maker.h")
while IFS='|' read -r name expected; do
    expect_value "$ENTRY" "$name" "$expected"
done <<EOF
DisplayName|Tag Cleaner
DisplayVersion|$version
Publisher|$publisher
EstimatedSize|$(printf '0x%x' $(((size + 1023) / 1024)))
InstallLocation|$folder
UninstallString|"$folder\\uninstall.exe"
QuietUninstallString|"$folder\\uninstall.exe" /S
EOF

# --- While the program runs, an install over it and its uninstall stop
# before they change anything.
wine "$hold_file" "$folder\\tagclean.exe" >"$E2E_WORK/hold.log" 2>&1 &
holder=$!
held() { grep -q held "$E2E_WORK/hold.log"; }
e2e_wait_until 20 held || e2e_fail "the program's file is not held: $(cat "$E2E_WORK/hold.log")"
user_keys >"$E2E_WORK/keys-installed"
while IFS='|' read -r program options; do
    run_silent "$program" "$options" && e2e_fail "$program succeeded while the program ran"
    expect_program_folder
    expect_value "$ENTRY" DisplayVersion "$version"
    user_keys | diff "$E2E_WORK/keys-installed" - >&2 || e2e_fail "$program changed the registry"
done <<EOF
$(e2e_windows_path "$setup")|/D=$folder
$folder\\uninstall.exe|_?=$folder
EOF
kill "$holder"
wait "$holder"

# A page of the user's own, kept in the program's folder.
user_page "$folder_unix/mine.htm"

# --- Each entry started as the shell starts it. The shell runs a menu's
# command with %1 or %V replaced by what was chosen; a shortcut with the
# chosen paths as its arguments.
site='C:\site\pages'
site_unix=$(unix_path "$site")
mkdir -p "$site_unix/a"
e2e_page "$site_unix/a/one.htm"
e2e_page "$site_unix/two.html"

# The program of a command line: its first part, in quotes.
command_program() {
    local program=${1#\"}
    echo "${program%%\"*}"
}

# Starts `command_line` as the shell does, with CreateProcess.
start_command() {
    local command_line=$1 program
    program=$(command_program "$command_line")
    [ "$program" = "$folder\\tagclean.exe" ] || e2e_fail "the command starts $program"
    wine "$(dirname "$E2E_TEXTS")/tagclean_start_raw.exe" "$program" "$command_line" \
        >"$E2E_WORK/wine.log" 2>&1 &
    E2E_APP_PID=$!
}

# Starts the shortcut `link` (a path under the user's profile) with `args`.
start_shortcut() {
    local link=$1
    shift
    [ -f "$(unix_path "$link")" ] || e2e_fail "no shortcut $link"
    wine start "$link" "$@" >"$E2E_WORK/start.log" 2>&1 || e2e_fail "start $link: $(cat "$E2E_WORK/start.log")"
}

# The window's question for `folder`; No, then the Exit button.
expect_folder_question() {
    local folder_path=$1 question
    e2e_wait_main_window
    question=$(folder_wait_box "Parse the pages of folder:") || exit 1
    [[ "$question" == "Parse the pages of folder:\\r$(e2e_lower <<<"$folder_path")\\r\\r2 pages,"* ]] ||
        e2e_fail "the question: $question"
    e2e_shot "question-$2" "$(e2e_wait_window "Tag Cleaner")" >/dev/null
    e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
    exit_program
}

# The run's message for `page`, which is cleaned; No, then the Exit button.
expect_page_cleaned() {
    local page=$1
    e2e_wait_main_window
    e2e_expect_text "Completed parsing of file:\\r$(e2e_lower <<<"$page")\\r"
    e2e_shot "page-$2" "$(e2e_wait_window "Tag Cleaner")" >/dev/null
    grep -q '<img src="a.gif">' "$(unix_path "$page")" || e2e_fail "$page was not cleaned"
    e2e_keys "$(e2e_wait_window "Tag Cleaner")" n
    exit_program
}

# Once the message box has gone, the Exit button.
exit_program() {
    e2e_wait_until 10 folder_no_box || e2e_fail "the message box did not close"
    e2e_wait_main_window
    e2e_click $E2E_EXIT
    no_main_window() { ! e2e_texts | grep -q $'^W\tTagCleaner.fIcon\t'; }
    e2e_wait_until 10 no_main_window || e2e_fail "the program did not end"
    if [ -n "$E2E_APP_PID" ]; then
        wait "$E2E_APP_PID"
        E2E_APP_PID=""
    fi
}

program="\"$folder\\tagclean.exe\""
while IFS='|' read -r key argument chosen expect; do
    expect_value "$CLASSES\\$key" "" "Clean with Tag Cleaner"
    expect_value "$CLASSES\\$key" Icon "$program,0"
    expect_value "$CLASSES\\$key\\command" "" "$program \"$argument\""
    command_line=$(reg_value "$CLASSES\\$key\\command" "")
    start_command "${command_line//$argument/$chosen}"
    "$expect" "$chosen" "$(tr -c 'A-Za-z0-9\n' _ <<<"$key")"
done <<EOF
Directory\\shell\\TagCleaner|%1|$site|expect_folder_question
Directory\\Background\\shell\\TagCleaner|%V|$site|expect_folder_question
SystemFileAssociations\\.htm\\shell\\TagCleaner|%1|$site\\a\\one.htm|expect_page_cleaned
SystemFileAssociations\\.html\\shell\\TagCleaner|%1|$site\\two.html|expect_page_cleaned
EOF

start_menu="$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Tag Cleaner.lnk"
start_shortcut "$start_menu"
e2e_wait_main_window
sleep 1
folder_no_box || e2e_fail "a message came with the Start menu's program: $(e2e_texts)"
e2e_shot start-menu "$E2E_MAIN" >/dev/null
exit_program

start_shortcut "$app_data\\Microsoft\\Windows\\SendTo\\Tag Cleaner.lnk" "$site"
expect_folder_question "$site" send-to

# --- A silent uninstall, as Windows' settings run it. The uninstaller runs
# on from a copy of itself and removes its entry last.
quiet=$(reg_value "$ENTRY" QuietUninstallString)
uninstaller=$(command_program "$quiet")
[ "$quiet" = "\"$uninstaller\" /S" ] || e2e_fail "the quiet uninstall: $quiet"
wine "$uninstaller" /S >"$E2E_WORK/uninstall.log" 2>&1 || e2e_fail "$quiet: $(cat "$E2E_WORK/uninstall.log")"
entry_gone() { ! key_exists "$ENTRY"; }
e2e_wait_until 60 entry_gone || e2e_fail "the uninstall entry stays"

for key in "$ENTRY" "$CLASSES\\Directory" "$CLASSES\\SystemFileAssociations"; do
    key_exists "$key" && e2e_fail "$key is left"
done
rm -r "$site_unix"
md5sum --quiet -c "$E2E_WORK/pages.md5" >&2 || e2e_fail "a page or backup of the user's changed"
# What is left is what was there, and the user's pages, which keep their folders.
expected_tree=$( (echo "$tree_before" && printf '%s\n' ./site ./site/page.htm ./site/page.htm.bak \
    "./site/Tag Cleaner" "./site/Tag Cleaner/mine.htm" "./site/Tag Cleaner/mine.htm.bak") | LC_ALL=C sort)
diff <(echo "$expected_tree") <(drive_c_tree) >&2 || e2e_fail "drive C: is not as before, but for the pages"
diff <(echo "$keys_before") <(user_keys) >&2 || e2e_fail "the user's registry keys are not as before"
iconv -f UTF-16 -t UTF-8 "$E2E_WORK/hkcu.reg" | grep -i 'tag *clean' >&2 && e2e_fail "the registry names Tag Cleaner"
echo "passed"
