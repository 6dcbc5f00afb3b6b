#!/usr/bin/env python3
"""Writes a pseudo translation: every source text of IN.ts, wrapped in
brackets, as the translation of OUT.ts. Placeholders (%1, %n) and markup stay
as they are so the program can still fill them in."""
import sys
import xml.etree.ElementTree as ET


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        numerus = message.get("numerus") == "yes"
        for form in list(translation):
            translation.remove(form)
        wrapped = "\u27e6" + text + "\u27e7"
        if numerus:
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = wrapped
        else:
            translation.text = wrapped
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
