#!/usr/bin/env python3
"""Checks the layer rules: every folder may include only the project folders
and the Qt modules its row below names, so that (for one) the labels model,
the report engine, export and core never pull in Qt Widgets.

    scripts/check-includes.py [ROOT]

ROOT is the source tree (default: this script's tree). Project includes are
written from the tree's root ("platform/ui/controls.h"); a Qt header
(<QWidget>, <QtWidgets/QWidget>, <QtWidgets>) counts for its module, found
among the installed Qt headers. Other system headers are free. A source in a
folder without a row fails too: a new folder gets its row here.
"""
import os
import re
import subprocess
import sys

PLATFORM_BASE = ["platform/rtl", "platform/net", "platform/thread", "platform/db"]
ALL = ["*"]
ALL_QT = {"Core", "Gui", "Widgets", "PrintSupport", "Sql", "Network"}

# Folder: (project folders it may include, Qt modules it may include). A
# folder's row covers its sub-folders unless they have their own; "x/*" in
# a list allows x and everything under it.
RULES = {
    "platform/rtl": (["platform/rtl"], {"Core"}),
    "platform/net": (["platform/rtl", "platform/net"], {"Core"}),
    "platform/thread": (["platform/rtl", "platform/thread"], {"Core"}),
    "platform/db": (["platform/rtl", "platform/db"], {"Core", "Sql"}),
    "platform/ui": (["platform/rtl", "platform/thread", "platform/ui"], {"Core", "Gui", "Widgets"}),
    # The platform's data-aware controls.
    "platform/ui/db": (["platform/rtl", "platform/thread", "platform/db", "platform/ui/*"], {"Core", "Gui", "Widgets"}),
    # The report engine: templates, preparation, pages, PDF; no windows.
    "platform/report": (PLATFORM_BASE + ["platform/report"], {"Core", "Gui", "Sql"}),
    # Its preview and printing.
    "platform/report/ui": (PLATFORM_BASE + ["platform/ui", "platform/report/*"],
                           {"Core", "Gui", "Sql", "Widgets", "PrintSupport"}),
    "core": (PLATFORM_BASE + ["core"], {"Core", "Gui", "Sql", "Network"}),
    "controls": (["platform/rtl", "platform/thread", "platform/ui", "controls"], {"Core", "Gui", "Widgets"}),
    # The library's data-aware controls.
    "controls/db": (["platform/rtl", "platform/thread", "platform/db", "platform/ui/*", "controls/*"],
                    {"Core", "Gui", "Widgets"}),
    "grid": (PLATFORM_BASE + ["platform/ui/*", "core", "controls", "grid"], {"Core", "Gui", "Sql", "Widgets"}),
    # The labels model: encoders, bar layout, label block, label geometry.
    "labels": (PLATFORM_BASE + ["core", "labels"], {"Core", "Gui"}),
    "labels/ui": (PLATFORM_BASE + ["platform/ui", "core", "controls", "labels/*"], {"Core", "Gui", "Widgets"}),
    "export": (PLATFORM_BASE + ["core", "export"], {"Core", "Gui", "Sql"}),
    # The report store, owner protocol, wizard layouts and barcode object:
    # no windows.
    "reports": (PLATFORM_BASE + ["platform/report", "core", "labels", "reports"], {"Core", "Gui", "Sql"}),
    # The wizard's windows.
    "reports/ui": (PLATFORM_BASE + ["platform/ui", "platform/report/*", "core", "labels", "reports/*"],
                   {"Core", "Gui", "Sql", "Widgets", "PrintSupport"}),
    "app": (ALL, ALL_QT),
    # The simulator speaks the scales' protocol by itself, without core.
    "tools/scale-simulator": (["platform/rtl", "platform/net", "tools/scale-simulator/*"], {"Core"}),
    "tools": (ALL, ALL_QT),
    # Fuzz targets run the codecs and parsers headless.
    "tests/fuzz": (PLATFORM_BASE + ["platform/report", "core", "labels", "export", "tests/support", "tests/fuzz"],
                   {"Core", "Gui", "Sql"}),
    "tests": (ALL, ALL_QT | {"Test"}),
    "bench": (ALL, ALL_QT),
}

SKIP_DIRS = {".git", "resources", "scripts", ".ci"}
# Data tables compiled in from resources/ (no code): any folder may.
DATA_FOLDERS = ["resources/*"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def qt_header_dir():
    for tool in ("qtpaths6", "qmake6"):
        try:
            out = subprocess.run([tool, "-query", "QT_INSTALL_HEADERS"], capture_output=True, text=True,
                                 check=True).stdout.strip()
            if out and os.path.isdir(out):
                return out
        except (OSError, subprocess.CalledProcessError):
            pass
    for candidate in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6"):
        if os.path.isdir(candidate):
            return candidate
    sys.exit("check-includes: no Qt 6 headers found")


def qt_modules_of_headers(headers):
    """Header name -> module ('QWidget' -> 'Widgets'), module folders included."""
    owner = {}
    for folder in sorted(os.listdir(headers)):
        if not folder.startswith("Qt"):
            continue
        module = folder[2:]
        owner[folder] = module
        for name in os.listdir(os.path.join(headers, folder)):
            owner.setdefault(name, module)
    return owner


def rule_for(folder):
    best = None
    for key in RULES:
        if folder == key or folder.startswith(key + "/"):
            if best is None or len(key) > len(best):
                best = key
    return best


def allowed(folder, patterns):
    for p in patterns:
        if p == "*" or folder == p or (p.endswith("/*") and (folder == p[:-2] or folder.startswith(p[:-1]))):
            return True
    return False


def sources(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        top = rel.split(os.sep)[0]
        if rel == ".":
            dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not d.startswith("build")
                           and not d.startswith(".")]
            continue
        if top in SKIP_DIRS:
            continue
        for name in sorted(filenames):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(rel, name).replace(os.sep, "/")


def check(root, qt_owner):
    problems = []
    for path in sources(root):
        folder = os.path.dirname(path)
        rule = rule_for(folder)
        if rule is None:
            problems.append(f"{path}: the folder {folder} has no row in scripts/check-includes.py")
            continue
        folders, modules = RULES[rule]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, target = m.groups()
                if kind == '"':
                    target_folder = os.path.dirname(target)
                    if not target_folder:
                        problems.append(f"{path}:{number}: \"{target}\" is not written from the tree's root")
                    elif not allowed(target_folder, folders + DATA_FOLDERS):
                        problems.append(f"{path}:{number}: {folder} may not include {target}")
                elif target.startswith("Q"):
                    module = qt_owner.get(target.split("/")[0]) if "/" in target else qt_owner.get(target)
                    if module is None:
                        problems.append(f"{path}:{number}: <{target}> is no Qt header this machine knows")
                    elif module not in modules:
                        problems.append(f"{path}:{number}: {folder} may not use Qt {module} (<{target}>)")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = check(root, qt_modules_of_headers(qt_header_dir()))
    for p in problems:
        print(p)
    if problems:
        print(f"check-includes: {len(problems)} include(s) break the layer rules")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
