#!/usr/bin/env python3
"""The generated content in the tree is what its generators make of the tree: the unit models and
the skills' effect particles and the maps (scripts/make-unit-models, scripts/make-skill-effects,
then scripts/make-match-content) and the painted art (the
atlases and the heroes' icon pictures, by generate_ui_atlases). Each generator runs on a copy of
the content folder; a file it writes differently, or a new file, fails the test with its name.

Usage: generated-content.py SOURCE_DIR GENERATE_UI_ATLASES"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def differences(committed, generated):
    """Paths (from the content folder) that differ between the two trees, or exist in one only."""
    found = []
    compared = filecmp.dircmp(committed, generated)

    def walk(node, prefix):
        found.extend(os.path.join(prefix, name) for name in node.left_only + node.right_only + node.funny_files)
        _, mismatch, errors = filecmp.cmpfiles(node.left, node.right, node.common_files, shallow=False)
        found.extend(os.path.join(prefix, name) for name in mismatch + errors)
        for name, sub in node.subdirs.items():
            walk(sub, os.path.join(prefix, name))
    walk(compared, "")
    return sorted(p for p in found if "__pycache__" not in p)


def main():
    source, atlases_tool = sys.argv[1], sys.argv[2]
    content = os.path.join(source, "content")
    with tempfile.TemporaryDirectory(prefix="bm-generated-") as scratch:
        copy = os.path.join(scratch, "content")
        shutil.copytree(content, copy)
        steps = [[sys.executable, os.path.join(source, "scripts", "make-unit-models"), copy],
                 [sys.executable, os.path.join(source, "scripts", "make-skill-effects"), copy],
                 [sys.executable, os.path.join(source, "scripts", "make-match-content"), copy],
                 [atlases_tool, copy]]
        for step in steps:
            run = subprocess.run(step, capture_output=True, text=True)
            if run.returncode != 0:
                print(" ".join(step), "failed:\n", run.stdout, run.stderr)
                return 1
        changed = differences(content, copy)
        if changed:
            print("generated content out of date (run the generators and commit):")
            for path in changed:
                print("  content/" + path)
            return 1
    print("generated content matches its generators")
    return 0


if __name__ == "__main__":
    sys.exit(main())
