#!/usr/bin/env python3
"""Prints the translation of one text in a catalogue (.ts):
catalogue_text.py [--first-line] FILE CONTEXT SOURCE. With --first-line,
SOURCE is the text's first line, and the translation's first line is printed. Fails, naming the text, where the catalogue has it unfinished or not
at all, so that a test against a language not yet translated fails."""
import sys
import xml.etree.ElementTree as ElementTree


def main(arguments):
    first_line = arguments[:1] == ["--first-line"]
    if first_line:
        arguments = arguments[1:]
    path, context_name, source = arguments
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            text = message.findtext("source") or ""
            if (text.split("\n")[0] if first_line else text) != source:
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                print(f"{path}: {context_name}: \"{source}\" is not translated", file=sys.stderr)
                return 1
            print(translation.text.split("\n")[0] if first_line else translation.text)
            return 0
    print(f"{path}: {context_name}: no text \"{source}\"", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
