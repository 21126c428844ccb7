#!/usr/bin/env python3
"""The translation catalogues' merge driver keeps every message of both sides
and the translation that was changed on one side only."""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

DRIVER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "ts-merge.py")


def catalogue(messages):
    """messages: (context, source, translation or None for unfinished)"""
    contexts = {}
    for context, source, translation in messages:
        contexts.setdefault(context, []).append((source, translation))
    body = ""
    for context, entries in contexts.items():
        body += f"<context><name>{context}</name>"
        for source, translation in entries:
            if translation is None:
                body += f'<message><source>{source}</source><translation type="unfinished"></translation></message>'
            else:
                body += f"<message><source>{source}</source><translation>{translation}</translation></message>"
        body += "</context>"
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">{body}</TS>\n'


def merge(base, ours, theirs):
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, content in (("base", base), ("ours", ours), ("theirs", theirs)):
            path = os.path.join(folder, name + ".ts")
            with open(path, "w", encoding="utf-8") as out:
                out.write(catalogue(content))
            paths.append(path)
        result = subprocess.run([sys.executable, DRIVER, *paths])
        if result.returncode != 0:
            raise AssertionError(f"driver exited with {result.returncode}")
        root = ET.parse(paths[1]).getroot()
    merged = {}
    for context in root.findall("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            done = translation.get("type") != "unfinished"
            merged[(context.findtext("name"), message.findtext("source"))] = translation.text if done else None
    return merged


class TsMerge(unittest.TestCase):
    BASE = [("Page", "Applets", "Applets"), ("Page", "Save", "Speichern")]

    def test_messages_of_both_sides_are_kept(self):
        merged = merge(self.BASE, self.BASE + [("Page", "Ours", "Unseres")],
                       self.BASE + [("Other", "Theirs", "Ihres")])
        self.assertEqual(merged[("Page", "Ours")], "Unseres")
        self.assertEqual(merged[("Other", "Theirs")], "Ihres")
        self.assertEqual(merged[("Page", "Save")], "Speichern")

    def test_a_translation_changed_on_one_side_wins(self):
        changed = [("Page", "Applets", "Applet-Übersicht"), ("Page", "Save", "Speichern")]
        self.assertEqual(merge(self.BASE, self.BASE, changed)[("Page", "Applets")], "Applet-Übersicht")
        self.assertEqual(merge(self.BASE, changed, self.BASE)[("Page", "Applets")], "Applet-Übersicht")

    def test_changed_on_both_sides_keeps_ours(self):
        ours = [("Page", "Applets", "Übersicht"), ("Page", "Save", "Speichern")]
        theirs = [("Page", "Applets", "Applet-Übersicht"), ("Page", "Save", "Speichern")]
        self.assertEqual(merge(self.BASE, ours, theirs)[("Page", "Applets")], "Übersicht")

    def test_a_finished_translation_replaces_an_unfinished_one(self):
        ours = [("Page", "New", None)]
        theirs = [("Page", "New", "Neu")]
        self.assertEqual(merge([], ours, theirs)[("Page", "New")], "Neu")
        self.assertEqual(merge([], theirs, ours)[("Page", "New")], "Neu")


if __name__ == "__main__":
    unittest.main()
