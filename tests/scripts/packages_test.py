#!/usr/bin/env python3
"""Fails when a command that the project's scripts or tests run comes from a
package that their set-up does not install.

A machine where something was installed earlier hides such a gap (it hid
`wine` once): so each command is traced to the package that owns its file
(dpkg -S), and that package must be one the set-up installs, pulled in by
one, or part of every Debian base system (essential or required).

    packages_test.py SOURCE_ROOT
"""
import os
import re
import shutil
import subprocess
import sys

# Which files run commands, and which script's package list installs them.
# bench/run.sh installs its own tools; everything else goes through setup.sh,
# the Windows benchmarks too, which run under Wine as the tests do. A file
# belongs to the first scope that names it.
SCOPES = [
    ("scripts/setup.sh", ["scripts", "tests", ".ci", "cmake", "resources", "packaging",
                          "CMakeLists.txt", "src", "bench/window_site.sh",
                          "bench/windows_site.sh"]),
    ("bench/run.sh", ["bench"]),
]
# Where a word is a command: the head of a shell command, the program of a
# Python argument list, a CMake COMMAND or emulator.
SHELL_COMMAND = re.compile(
    r"(?:^|[|;&(`]|\$\(|\b(?:then|do|else|exec|sudo|\$sudo|time|xargs|!)\s)\s*"
    r"(?:[A-Z_]+=\S*\s+)*([A-Za-z/][A-Za-z0-9_./+-]*)(?![=\w./+-])")
PYTHON_COMMAND = re.compile(r"(?:Popen|run|call|check_output)\(\s*\[\s*[\"']([^\"']+)[\"']")
CMAKE_COMMAND = re.compile(r"(?:\bCOMMAND|CMAKE_CROSSCOMPILING_EMULATOR)\s+([A-Za-z/][\w./+-]*)")
PATTERNS = {".sh": SHELL_COMMAND, "run": SHELL_COMMAND, ".py": PYTHON_COMMAND,
            ".cmake": CMAKE_COMMAND, "CMakeLists.txt": CMAKE_COMMAND}
BINARY_DIRS = ("/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/")


def sh(*argv):
    return subprocess.run(argv, capture_output=True, text=True).stdout


def listed_packages(root, script):
    text = open(os.path.join(root, script), encoding="utf-8").read()
    match = re.search(r"TAGCLEAN_PACKAGES=\(([^)]*)\)", text)
    if not match:
        sys.exit(f"{script}: no TAGCLEAN_PACKAGES list")
    return match.group(1).split()


def installed_closure(packages):
    """The listed packages with everything apt-get installs along with them."""
    out = sh("apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests",
             "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *packages)
    closure = set(packages)
    for line in out.splitlines():
        line = line.strip()
        if line.startswith(("Depends:", "PreDepends:")):
            line = line.split(":", 1)[1].strip()
        closure.add(line.strip("<>").split(":")[0])
    return closure


def in_base_system(package):
    fields = sh("dpkg-query", "-W", "-f=${Essential} ${Priority}", package).split()
    return "yes" in fields or "required" in fields


def command_lines(path):
    """Lines of a file without its comments: words in comments run nothing."""
    for line in open(path, encoding="utf-8", errors="replace"):
        stripped = line.lstrip()
        if not stripped.startswith("#"):
            yield line


def commands_in(root, places, claimed):
    """The commands of the files below `places` that no earlier scope claimed."""
    found = {}
    for place in places:
        top = os.path.join(root, place)
        paths = [top] if os.path.isfile(top) else [
            os.path.join(folder, name) for folder, _, names in os.walk(top) for name in names]
        for path in paths:
            if path in claimed:
                continue
            claimed.add(path)
            pattern = next((p for end, p in PATTERNS.items() if path.endswith(end)), None)
            if pattern is None:
                continue
            for line in command_lines(path):
                for word in pattern.findall(line):
                    if word in found:
                        continue
                    where = shutil.which(word)
                    if where and where.startswith(BINARY_DIRS):
                        found[word] = os.path.relpath(path, root)
    return found


def owners(commands):
    """The package that owns each command's file, through alternatives' links.
    One dpkg call for all: each call costs a second on a busy machine."""
    candidates = {}
    for command in commands:
        paths = []
        for path in (shutil.which(command), os.path.realpath(shutil.which(command))):
            # dpkg records the files of a merged-/usr system under /bin, or back.
            paths += [path, path[4:] if path.startswith("/usr/") else "/usr" + path]
        candidates[command] = paths
    owner_of = {}
    every_path = sorted({p for paths in candidates.values() for p in paths})
    for line in sh("dpkg", "-S", *every_path).splitlines():
        if line.startswith("diversion ") or ": " not in line:
            continue
        package, path = line.split(": ", 1)
        owner_of[path] = package.split(",")[0].split(":")[0].strip()
    return {command: next((owner_of[p] for p in paths if p in owner_of), None)
            for command, paths in candidates.items()}


def main():
    root = sys.argv[1]
    gaps = []
    claimed = set()
    for script, places in SCOPES:
        closure = installed_closure(listed_packages(root, script))
        found = commands_in(root, places, claimed)
        packages = owners(found)
        for command, where in sorted(found.items()):
            package = packages[command]
            if package is None:
                gaps.append(f"{command} (run in {where}) belongs to no package")
            elif package not in closure and not in_base_system(package):
                gaps.append(f"{command} (run in {where}) comes from package {package}, "
                            f"which {script} does not install")
    for gap in gaps:
        print(gap)
    return 1 if gaps else 0


if __name__ == "__main__":
    sys.exit(main())
