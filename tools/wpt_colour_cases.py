#!/usr/bin/env python3
"""Extracts the colour cases of the web-platform-tests pages
css/css-color/parsing/ into tests/colour/data/wpt-css-color-parsing.tsv.

Development-time only: the pages are not part of the tree and cannot be
fetched at build time, so the extracted table is checked in and this script
is rerun by hand when the pages change.

    tools/wpt_colour_cases.py DIR [-o OUT] [--keep]

DIR holds the pages (color-valid-*.html, color-invalid*.html,
color-computed*.html, color-mix-out-of-gamut.html,
relative-color-out-of-gamut.html). An optional file DIR/COMMITS, lines of
"<file name><TAB><wpt commit>", names the commit each page came from; the
commits go into the table's header, and so do the lines of an optional
DIR/NOTES (for instance which part of a page was read). With --keep, the
cases of pages that DIR does not hold stay as the existing OUT has them,
with their commits, so that pages can be read again one at a time.

The pages are JavaScript driving the test harness. The script understands the
subset they use: calls of test_valid_value, test_invalid_value,
test_computed_value, fuzzy_test_computed_color and the pages' own
testColorFunction; for-of loops over array literals; constants bound to
literals, template strings or a `a == "x" ? "y" : a` choice; arrays of cases
walked by `for (const test of tests)`. Other statements (DOM set-up, function
definitions) are skipped.

Output: one case a line, tab-separated: kind (valid|invalid), input,
expected value (valid cases; empty for invalid ones), source page. Inputs and
values are written with backslash escapes for backslash, tab, LF and CR.
"""

import argparse
import os
import re
import sys

# Calls that state a case: name -> (kind, index of the input argument, index
# of the expected value or None). A valid call without an expected value
# expects the input back (the harness's own default).
CASE_CALLS = {
    "test_valid_value": ("valid", 1, 2),
    "test_computed_value": ("valid", 1, 2),
    "test_invalid_value": ("invalid", 1, None),
    "fuzzy_test_valid_color": ("valid", 0, 1),
    "fuzzy_test_computed_color": ("valid", 0, 1),
    "testColorFunction": ("valid", 1, 2),
}
# Calls whose first argument is the property; only "color" cases are taken.
PROPERTY_FIRST = {"test_valid_value", "test_computed_value", "test_invalid_value"}

PAGE_PATTERN = re.compile(r"^(color-(valid|invalid|computed)(-.*)?|(color-mix|relative-color)-out-of-gamut)\.html$")


class Undefined:
    """JavaScript's undefined: falsy, never a case value."""

    def __bool__(self):
        return False


UNDEFINED = Undefined()


class EvalError(Exception):
    pass


# ---- tokens ----

def unescape_js(body):
    out = []
    i = 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "f": "\f", "v": "\v", "b": "\b",
              "0": "\0", "\\": "\\", "'": "'", '"': '"', "`": "`", "$": "$"}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in simple:
            out.append(simple[n])
            i += 2
        elif n == "u":
            if body[i + 2] == "{":
                end = body.index("}", i)
                out.append(chr(int(body[i + 3:end], 16)))
                i = end + 1
            else:
                out.append(chr(int(body[i + 2:i + 6], 16)))
                i += 6
        elif n == "x":
            out.append(chr(int(body[i + 2:i + 4], 16)))
            i += 4
        elif n == "\n":
            i += 2
        else:
            out.append(n)
            i += 2
    return "".join(out)


def tokenize(src):
    """Tokens: (kind, value) with kind STR, TPL, NUM, ID or P (punctuation).
    A template's value is a list of ("s", text) and ("e", source) parts."""
    tokens = []
    i = 0
    n = len(src)
    puncts = ("===", "!==", "==", "!=", "=>", "&&", "||", "++", "--")
    while i < n:
        c = src[i]
        if c.isspace():
            i += 1
        elif src.startswith("//", i):
            end = src.find("\n", i)
            i = n if end < 0 else end
        elif src.startswith("/*", i):
            end = src.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c in "\"'":
            j = i + 1
            while src[j] != c:
                j += 2 if src[j] == "\\" else 1
            tokens.append(("STR", unescape_js(src[i + 1:j])))
            i = j + 1
        elif c == "`":
            parts = []
            j = i + 1
            text = []
            while src[j] != "`":
                if src[j] == "\\":
                    text.append(src[j:j + 2])
                    j += 2
                elif src.startswith("${", j):
                    parts.append(("s", unescape_js("".join(text))))
                    text = []
                    depth = 1
                    k = j + 2
                    while depth:
                        if src[k] == "{":
                            depth += 1
                        elif src[k] == "}":
                            depth -= 1
                        k += 1
                    parts.append(("e", src[j + 2:k - 1]))
                    j = k
                else:
                    text.append(src[j])
                    j += 1
            parts.append(("s", unescape_js("".join(text))))
            tokens.append(("TPL", parts))
            i = j + 1
        elif c.isdigit() or (c == "." and i + 1 < n and src[i + 1].isdigit()):
            m = re.match(r"\d*\.?\d+(?:[eE][+-]?\d+)?", src[i:])
            tokens.append(("NUM", float(m.group(0))))
            i += len(m.group(0))
        elif c.isalpha() or c in "_$":
            m = re.match(r"[A-Za-z_$][A-Za-z0-9_$]*", src[i:])
            tokens.append(("ID", m.group(0)))
            i += len(m.group(0))
        else:
            for p in puncts:
                if src.startswith(p, i):
                    tokens.append(("P", p))
                    i += len(p)
                    break
            else:
                tokens.append(("P", c))
                i += 1
    return tokens


# ---- evaluation ----

class Interpreter:
    def __init__(self, page, emit):
        self.page = page
        self.emit = emit

    # Expressions: literals, names, arrays, indexing, * and /, == and the ?: choice.
    def expression(self, toks, pos, env):
        value, pos = self.equality(toks, pos, env)
        if pos < len(toks) and toks[pos] == ("P", "?"):
            yes, pos = self.expression(toks, pos + 1, env)
            self.expect(toks, pos, ":")
            no, pos = self.expression(toks, pos + 1, env)
            value = yes if value else no
        return value, pos

    def equality(self, toks, pos, env):
        left, pos = self.product(toks, pos, env)
        while pos < len(toks) and toks[pos][0] == "P" and toks[pos][1] in ("==", "===", "!=", "!=="):
            op = toks[pos][1]
            right, pos = self.product(toks, pos + 1, env)
            left = (left == right) if op in ("==", "===") else (left != right)
        return left, pos

    # Numbers multiplied and divided (`${1/255}` in a template string).
    def product(self, toks, pos, env):
        left, pos = self.primary(toks, pos, env)
        while pos < len(toks) and toks[pos] in (("P", "*"), ("P", "/")):
            op = toks[pos][1]
            right, pos = self.primary(toks, pos + 1, env)
            if not isinstance(left, float) or not isinstance(right, float):
                raise EvalError("arithmetic on a non-number")
            left = left * right if op == "*" else left / right
        return left, pos

    def primary(self, toks, pos, env):
        if pos >= len(toks):
            raise EvalError("end of expression")
        kind, value = toks[pos]
        pos += 1
        if kind in ("STR", "NUM"):
            result = value
        elif kind == "TPL":
            pieces = []
            for part_kind, part in value:
                if part_kind == "s":
                    pieces.append(part)
                else:
                    inner = tokenize(part)
                    got, end = self.expression(inner, 0, env)
                    if end != len(inner):
                        raise EvalError("template part " + part)
                    pieces.append(js_string(got))
            result = "".join(pieces)
        elif kind == "ID":
            if value == "undefined":
                result = UNDEFINED
            elif value in env:
                result = env[value]
            else:
                raise EvalError("unknown name " + value)
        elif (kind, value) == ("P", "["):
            result = []
            while toks[pos] != ("P", "]"):
                item, pos = self.expression(toks, pos, env)
                result.append(item)
                if toks[pos] == ("P", ","):
                    pos += 1
            pos += 1
        elif (kind, value) == ("P", "("):
            result, pos = self.expression(toks, pos, env)
            self.expect(toks, pos, ")")
            pos += 1
        else:
            raise EvalError("unexpected " + repr(value))
        while pos < len(toks) and toks[pos] == ("P", "["):
            index, pos = self.expression(toks, pos + 1, env)
            self.expect(toks, pos, "]")
            pos += 1
            if not isinstance(result, list) or not isinstance(index, float):
                raise EvalError("indexing")
            i = int(index)
            result = result[i] if 0 <= i < len(result) else UNDEFINED
        return result, pos

    @staticmethod
    def expect(toks, pos, punct):
        if pos >= len(toks) or toks[pos] != ("P", punct):
            raise EvalError("expected " + punct)

    # Statements.
    def run(self, toks, env):
        pos = 0
        while pos < len(toks):
            pos = self.statement(toks, pos, env)

    def statement(self, toks, pos, env):
        kind, value = toks[pos]
        if (kind, value) == ("P", ";"):
            return pos + 1
        if (kind, value) == ("P", "{"):
            end = matching(toks, pos)
            self.run(toks[pos + 1:end], dict(env))
            return end + 1
        if (kind, value) == ("ID", "function"):
            # A definition: skipped to the end of its body.
            body = pos
            while toks[body] != ("P", "{"):
                body += 1
            return matching(toks, body) + 1
        if (kind, value) == ("ID", "for"):
            return self.for_of(toks, pos, env)
        if kind == "ID" and value in ("const", "let", "var"):
            return self.assignment(toks, pos + 1, env)
        if kind == "ID" and pos + 1 < len(toks) and toks[pos + 1] == ("P", "="):
            return self.assignment(toks, pos, env)
        if kind == "ID" and value in CASE_CALLS and toks[pos + 1] == ("P", "("):
            return self.case_call(toks, pos, env)
        return max(skip_statement(toks, pos), pos + 1)

    def for_of(self, toks, pos, env):
        self.expect(toks, pos + 1, "(")
        close = matching(toks, pos + 1)
        head = toks[pos + 2:close]
        if head[0][1] in ("const", "let", "var"):
            head = head[1:]
        if len(head) < 3 or head[0][0] != "ID" or head[1] != ("ID", "of"):
            raise EvalError("%s: only for-of loops are understood" % self.page)
        name = head[0][1]
        items, end = self.expression(head, 2, env)
        if end != len(head) or not isinstance(items, list):
            raise EvalError("%s: loop over something other than an array" % self.page)
        body_start = close + 1
        if toks[body_start] == ("P", "{"):
            body_end = matching(toks, body_start)
            body = toks[body_start + 1:body_end]
            after = body_end + 1
        else:
            after = skip_statement(toks, body_start)
            body = toks[body_start:after]
        for item in items:
            inner = dict(env)
            inner[name] = item
            self.run(body, inner)
        return after

    def assignment(self, toks, pos, env):
        name = toks[pos][1]
        end = skip_statement(toks, pos)
        try:
            value, stop = self.expression(toks[:end], pos + 2, env)
            if stop >= end - 1:
                env[name] = value
        except (EvalError, IndexError):
            pass  # DOM look-ups and the like: not needed for the cases
        return end

    def case_call(self, toks, pos, env):
        name = toks[pos][1]
        close = matching(toks, pos + 1)
        args = []
        arg_pos = pos + 2
        while arg_pos < close:
            value, arg_pos = self.expression(toks[:close], arg_pos, env)
            args.append(value)
            if arg_pos < close:
                self.expect(toks, arg_pos, ",")
                arg_pos += 1
        kind, input_index, expected_index = CASE_CALLS[name]
        if name in PROPERTY_FIRST and args[0] != "color":
            return skip_statement(toks, close + 1)
        text = args[input_index]
        if not isinstance(text, str):
            raise EvalError("%s: %s input is not a string" % (self.page, name))
        expected = ""
        if kind == "valid":
            expected = args[expected_index] if len(args) > expected_index else UNDEFINED
            if expected is UNDEFINED:
                expected = text
            if isinstance(expected, list):
                expected = expected[0]  # several accepted serialisations: the first
        self.emit(kind, text, expected, self.page)
        return skip_statement(toks, close + 1)


def js_string(value):
    """A value as a template string shows it."""
    if isinstance(value, str):
        return value
    if value is UNDEFINED:
        return "undefined"
    if isinstance(value, float):
        return str(int(value)) if value == int(value) else repr(value)
    if isinstance(value, list):
        return ",".join(js_string(v) for v in value)
    raise EvalError("cannot show " + repr(value))


def matching(toks, pos):
    """Index of the bracket closing the one at pos."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    opening = toks[pos][1]
    closing = pairs[opening]
    depth = 0
    for i in range(pos, len(toks)):
        if toks[i] == ("P", opening):
            depth += 1
        elif toks[i] == ("P", closing):
            depth -= 1
            if depth == 0:
                return i
    raise EvalError("unbalanced " + opening)


def skip_statement(toks, pos):
    """Index after the statement starting at pos: its ';' at depth 0, or the
    end of a block when the statement is one."""
    depth = 0
    i = pos
    while i < len(toks):
        kind, value = toks[i]
        if kind == "P" and value in "([{":
            depth += 1
        elif kind == "P" and value in ")]}":
            depth -= 1
            if depth < 0:
                return i
        elif (kind, value) == ("P", ";") and depth == 0:
            return i + 1
        i += 1
    return i


def inline_scripts(html):
    """The bodies of the page's <script> elements without a src."""
    return [m.group(2) for m in re.finditer(r"<script(\s[^>]*)?>(.*?)</script>", html, re.S | re.I)
            if not (m.group(1) and "src=" in m.group(1))]


def escape_field(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dir", help="folder holding the css/css-color/parsing pages")
    parser.add_argument("-o", "--output", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "colour", "data",
        "wpt-css-color-parsing.tsv"))
    parser.add_argument("--keep", action="store_true",
                        help="keep the cases of the pages DIR does not hold from the existing OUT")
    options = parser.parse_args()

    pages = sorted(f for f in os.listdir(options.dir) if PAGE_PATTERN.match(f))
    if not pages:
        sys.exit("no color-valid/invalid/computed pages in " + options.dir)
    commits = {}
    commits_file = os.path.join(options.dir, "COMMITS")
    if os.path.exists(commits_file):
        with open(commits_file, encoding="utf-8") as f:
            for line in f:
                if line.strip():
                    page, commit = line.split()
                    commits[page] = commit

    rows = []
    seen = set()

    def emit(kind, text, expected, page):
        row = (kind, text, expected, page)
        if row not in seen:
            seen.add(row)
            rows.append(row)

    counts = {}
    kept = []
    if options.keep and os.path.exists(options.output):
        with open(options.output, encoding="utf-8") as f:
            for line in f:
                header = re.match(r"^#   (\S+\.html)  (.+?)  (\d+)$", line.rstrip("\n"))
                if header and header.group(1) not in pages:
                    commits[header.group(1)] = header.group(2)
                    counts[header.group(1)] = int(header.group(3))
                elif not line.startswith("#") and line.strip():
                    fields = line.rstrip("\n").split("\t")
                    if fields[3] not in pages:
                        kept.append(line.rstrip("\n"))
    for page in pages:
        with open(os.path.join(options.dir, page), encoding="utf-8") as f:
            html = f.read()
        before = len(rows)
        interpreter = Interpreter(page, emit)
        for script in inline_scripts(html):
            interpreter.run(tokenize(script), {})
        counts[page] = len(rows) - before

    # Written beside the output and renamed over it, so that a failed run
    # leaves the checked-in table whole.
    os.makedirs(os.path.dirname(os.path.abspath(options.output)), exist_ok=True)
    partial = options.output + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Colour cases of web-platform-tests (https://github.com/web-platform-tests/wpt),\n")
        out.write("# css/css-color/parsing/, extracted by tools/wpt_colour_cases.py; do not edit by hand.\n")
        out.write("# web-platform-tests is licensed under the 3-Clause BSD License,\n")
        out.write("# Copyright (c) web-platform-tests contributors.\n")
        out.write("# Pages, the wpt commit each was read at (or a mirror of wpt and its commit), and the\n")
        out.write("# cases taken from it:\n")
        for page in sorted(counts):
            out.write("#   %s  %s  %d\n" % (page, commits.get(page, "(commit not recorded)"), counts[page]))
        notes_file = os.path.join(options.dir, "NOTES")
        if os.path.exists(notes_file):
            with open(notes_file, encoding="utf-8") as f:
                for line in f:
                    out.write("# " + line.rstrip("\n") + "\n")
        out.write("# Columns (tab-separated): kind, input, expected value (valid cases), page.\n")
        out.write("# Backslash escapes in the fields: \\\\ \\t \\n \\r.\n")
        for line in kept:
            out.write(line + "\n")
        for kind, text, expected, page in rows:
            out.write("\t".join((kind, escape_field(text), escape_field(expected), page)) + "\n")
        out.flush()
        os.fsync(out.fileno())
    os.replace(partial, options.output)
    print("%d cases from %d pages, %d kept -> %s" % (len(rows), len(pages), len(kept), options.output))


if __name__ == "__main__":
    main()
