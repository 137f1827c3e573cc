#!/usr/bin/env python3
"""Every catalogue given is complete: each text has a finished, non-empty
translation (each plural form too), keeps every placeholder of its source
(%1 to %9, %n) and, where the source marks a mnemonic letter with &, marks
one too. Prints each fault as FILE: CONTEXT: "SOURCE": what is wrong, and
fails if there is one."""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
MNEMONIC = re.compile(r"&[^&\s]")


def faults(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f'{path}: {name}: "{source}"'
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                yield f"{where}: not translated"
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip():
                    yield f"{where}: empty translation"
                    continue
                missing = set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(text))
                if missing:
                    yield f"{where}: the translation lacks {', '.join(sorted(missing))}"
                if MNEMONIC.search(source) and not MNEMONIC.search(text):
                    yield f"{where}: the translation marks no mnemonic letter with &"


def main(paths):
    found = [fault for path in paths for fault in faults(path)]
    for fault in found:
        print(fault)
    print(f"{len(found)} faults in {len(paths)} catalogues")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
