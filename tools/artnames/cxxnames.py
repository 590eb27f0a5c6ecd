"""Finds the picture names a C++ source asks for.

A name is a string literal with a picture extension, or the `+` join of
literals and expressions around one; an expression becomes a hole ("{}"),
as do printf holes ("%d", "%02d", "%s") and format holes ("{}") inside a
literal. A parenthesised `cond ? "a" : "b"` operand gives one name per
branch. Comments are skipped; literal concatenation ("a" "b") joins.
"""

import collections
import re

EXTENSIONS = (".png", ".jpg", ".jpeg", ".plist", ".pvr.ccz")
HOLE = "{}"
# printf and format holes inside a literal, as one canonical hole.
_LITERAL_HOLE = re.compile(r"%0?\d*[dsiu]|\{\}|\{:0?\d*d?\}")


# A token of C++ text: its kind ("str", "id", "num", "op"), text and line.
Token = collections.namedtuple("Token", "kind text line")

_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def tokenize(text):
    """Tokens of C++ text: ("str", value), ("id", name), ("num", text), ("op", text)."""
    tokens, i, line, n = [], 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c in " \t\r\f\v\\":
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "#" and _line_start(text, i):
            # Preprocessor lines: an #include's path is no picture.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            line += text.count("\n", i, k)
            i = k
        elif c == "R" and text.startswith('R"', i):
            m = re.compile(r'R"([^(\s]*)\(').match(text, i)
            end = text.find(")" + m.group(1) + '"', m.end()) if m else -1
            if not m or end < 0:
                tokens.append(Token("id", "R", line))
                i += 1
                continue
            value = text[m.end():end]
            tokens.append(Token("str", value, line))
            line += value.count("\n")
            i = end + len(m.group(1)) + 2
        elif c == '"' or (c in "uUL" and re.match(r'(u8|u|U|L)"', text[i:i + 3])):
            j = text.index('"', i) + 1
            value = []
            while j < n and text[j] != '"':
                if text[j] == "\\" and j + 1 < n:
                    value.append(_ESCAPES.get(text[j + 1], text[j + 1]))
                    j += 2
                else:
                    if text[j] == "\n":
                        line += 1
                    value.append(text[j])
                    j += 1
            tokens.append(Token("str", "".join(value), line))
            i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            tokens.append(Token("num", text[i:j + 1], line))
            i = j + 1
        elif c.isalpha() or c == "_":
            m = re.compile(r"[A-Za-z_]\w*").match(text, i)
            tokens.append(Token("id", m.group(0), line))
            i = m.end()
        elif c.isdigit():
            m = re.compile(r"[0-9][0-9A-Za-z_.']*").match(text, i)
            tokens.append(Token("num", m.group(0), line))
            i = m.end()
        else:
            for op in ("::", "->", "&&", "||", "==", "!=", "<=", ">=", "+=", "<<", ">>"):
                if text.startswith(op, i):
                    tokens.append(Token("op", op, line))
                    i += len(op)
                    break
            else:
                tokens.append(Token("op", c, line))
                i += 1
    return _join_adjacent(tokens)


def _line_start(text, i):
    j = i - 1
    while j >= 0 and text[j] in " \t":
        j -= 1
    return j < 0 or text[j] == "\n"


def _join_adjacent(tokens):
    out = []
    for t in tokens:
        if t.kind == "str" and out and out[-1].kind == "str":
            out[-1] = Token("str", out[-1].text + t.text, out[-1].line)
        else:
            out.append(t)
    return out


def has_extension(s):
    low = s.lower()
    return any(e in low for e in EXTENSIONS)


_OPEN = {"(": ")", "[": "]", "{": "}", "<": ">"}
_CLOSE = {v: k for k, v in _OPEN.items()}
# Tokens that end an operand going left or right.
_STOP = {",", ";", "=", "(", ")", "{", "}", "[", "]", "?", ":", "return", "<<", "==", "!=", "&&", "||", "+="}


def _operand_end(tokens, i):
    """Index one past the operand starting at tokens[i] (going right)."""
    n, j, depth = len(tokens), i, 0
    while j < n:
        t = tokens[j]
        if t.kind == "op" and t.text in "([{":
            depth += 1
        elif t.kind == "op" and t.text in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and t.kind == "op" and (t.text in _STOP or t.text == "+"):
            if j == i:
                return j + 1
            break
        j += 1
    return j


def _operand_start(tokens, i):
    """Index of the first token of the operand ending at tokens[i] (going left)."""
    j, depth = i, 0
    while j >= 0:
        t = tokens[j]
        if t.kind == "op" and t.text in ")]}":
            depth += 1
        elif t.kind == "op" and t.text in "([{":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and t.kind == "op" and (t.text in _STOP or t.text == "+"):
            break
        elif depth == 0 and t.kind == "id" and t.text == "return":
            break
        j -= 1
    return j + 1


def _alternatives(tokens):
    """The values an operand can take: literal texts, or [HOLE]."""
    if len(tokens) == 1 and tokens[0].kind == "str":
        return [tokens[0].text]
    texts = [t.text for t in tokens]
    # std::string("x"), std::string(c ? "a" : "b"), std::string_view("x")
    if len(tokens) >= 5 and texts[0] == "std" and texts[1] == "::" and texts[2] in ("string", "string_view") \
            and texts[3] in "({" and texts[-1] in ")}":
        return _alternatives([Token("op", "(", 0)] + tokens[4:-1] + [Token("op", ")", 0)])
    # (cond ? "a" : "b") and the like, one level deep.
    if texts and texts[0] == "(" and texts[-1] == ")":
        inner = tokens[1:-1]
        q = _top_level(inner, "?")
        if q is not None:
            c = _top_level(inner[q + 1:], ":")
            if c is not None:
                a, b = inner[q + 1:q + 1 + c], inner[q + 2 + c:]
                return _join_values(a) + _join_values(b)
        return _join_values(inner)
    return [HOLE]


def _top_level(tokens, op):
    depth = 0
    for k, t in enumerate(tokens):
        if t.kind == "op" and t.text in "([{":
            depth += 1
        elif t.kind == "op" and t.text in ")]}":
            depth -= 1
        elif depth == 0 and t.kind == "op" and t.text == op:
            return k
    return None


def _join_values(tokens):
    """All values of `a + b + ...` over the given tokens."""
    parts, k = [], 0
    while k < len(tokens):
        end = _operand_end(tokens, k)
        if end == k:
            end = k + 1
        parts.append(_alternatives(tokens[k:end]))
        k = end + 1 if end < len(tokens) and tokens[end].text == "+" else end
        if end < len(tokens) and tokens[end].text != "+":
            return [HOLE]
    values = [""]
    for alts in parts:
        values = [v + a for v in values for a in alts]
    return values


def canonical(name):
    """A name with every literal hole written as HOLE, runs of holes as one."""
    name = _LITERAL_HOLE.sub(HOLE, name)
    while HOLE + HOLE in name:
        name = name.replace(HOLE + HOLE, HOLE)
    return name


# One name (possibly with holes) asked at a line, and the call around it.
Asked = collections.namedtuple("Asked", "name line call")


# Calls that hand their text on: the call around them says how it is asked.
_PASS_THROUGH = {"format", "string", "to_string", "value_or"}


def _enclosing_call(tokens, i):
    """The name of the function whose argument list holds tokens[i], or ""."""
    depth = 0
    j = i - 1
    while j >= 0:
        t = tokens[j]
        if t.kind == "op" and t.text in ")]}":
            depth += 1
        elif t.kind == "op" and t.text in "([{":
            if depth == 0:
                if t.text == "(" and j > 0 and tokens[j - 1].kind == "id":
                    if tokens[j - 1].text not in _PASS_THROUGH:
                        return tokens[j - 1].text
                elif not (t.text == "{" and j > 0 and tokens[j - 1].text in ("(", ",")):
                    return ""
            else:
                depth -= 1
        elif depth == 0 and t.kind == "op" and t.text == ";":
            return ""
        j -= 1
    return ""


def literal_arguments(text, calls):
    """(call, literal, line) for each call of `calls` whose first argument is a
    literal, or a braced list of literals (each of them)."""
    tokens = tokenize(text)
    out = []
    for i in range(len(tokens) - 2):
        t = tokens[i]
        if t.kind != "id" or t.text not in calls or tokens[i + 1].text != "(":
            continue
        k = i + 2
        braced = tokens[k].text == "{"
        if braced:
            k += 1
        while k + 1 < len(tokens) and tokens[k].kind == "str":
            if tokens[k + 1].text not in (")", ",", "}"):
                break
            out.append((t.text, tokens[k].text, tokens[k].line))
            if not braced or tokens[k + 1].text != ",":
                break
            k += 2
    return out


def _wrapped(tokens, i):
    """The first and last token of the operand that the literal tokens[i] is:
    the literal itself, or the std::string(...) around it."""
    first, last = i, i
    while first >= 4 and tokens[first - 1].text in "({" and tokens[first - 2].text in ("string", "string_view") \
            and tokens[first - 3].text == "::" and tokens[first - 4].text == "std":
        close = _closing(tokens, first - 1)
        if close is None:
            break
        first, last = first - 4, close
    return first, last


def _closing(tokens, open_at):
    depth = 0
    for k in range(open_at, len(tokens)):
        if tokens[k].kind == "op" and tokens[k].text in "([{":
            depth += 1
        elif tokens[k].kind == "op" and tokens[k].text in ")]}":
            depth -= 1
            if depth == 0:
                return k
    return None


def names_in(text):
    """Every name a C++ text asks for, as Asked records in order."""
    tokens = tokenize(text)
    found, seen = [], set()
    for i, t in enumerate(tokens):
        if t.kind != "str" or not has_extension(t.text) or i in seen:
            continue
        first, last = _wrapped(tokens, i)
        # Walk left over `x +` operands.
        k = first
        while k > 0 and tokens[k - 1].kind == "op" and tokens[k - 1].text == "+":
            s = _operand_start(tokens, k - 2)
            if s > k - 2:
                break
            k = s
        start = k
        end = last + 1
        while end < len(tokens) and tokens[end].kind == "op" and tokens[end].text == "+":
            e = _operand_end(tokens, end + 1)
            if e <= end + 1:
                break
            end = e
        for k in range(start, end):
            if tokens[k].kind == "str" and has_extension(tokens[k].text):
                seen.add(k)
        call = _enclosing_call(tokens, start)
        for value in _join_values(tokens[start:end]):
            found.append(Asked(canonical(value), t.line, call))
    return found
