#!/usr/bin/env python3
"""Shares a target's C++ sources out into batches that compile as one.

    unity_batches.py ROOT SIZE REQUEST

REQUEST is a file with a line for each target: its name and its sources
(paths relative to ROOT), separated by spaces. Prints one line for each
batch: the target's name and the batch's sources, each batch at most SIZE
sources long.

Sources that compile alone may not compile, or worse may compile to other
code, once they share a translation unit: two files' own helpers of one name
clash or become overloads of each other, a macro one file leaves defined
rewrites the next, a namespace one file opens with a using-directive is open
in the next. So two sources go into one batch only if none of that can
happen between them, as far as reading their text at file scope tells:
  - no name that one declares as its own (static, in an unnamed namespace, or
    a class or constant at file scope) is declared as its own by the other
    or called by it;
  - no macro that one defines and leaves defined appears in the other, and
    of the sources that include system headers beyond the precompiled ones
    (whose macros may rewrite the headers after them) only one is in a
    batch, and last;
  - no name that a using-directive of one opens (as the headers it includes
    declare that namespace) appears in the other, unless the other opens the
    same namespace.
"""
import functools
import multiprocessing
import os
import re
import sys

WORD = re.compile(r"[A-Za-z_]\w*")
CALL = re.compile(r"([A-Za-z_]\w*)\s*\(")
DECLARATIONS = [
    re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\w+\s+)*?([A-Za-z_]\w*)\s*(?:final\s*)?(?:[:{]|$)"),
    re.compile(r"^using\s+([A-Za-z_]\w*)\s*="),
    re.compile(r"^typedef\s+.*?([A-Za-z_]\w*)\s*(?:\[.*\])?;"),
    re.compile(r"^(?:template\s*<.*>\s*)?(?:(?:static|inline|constexpr|const|extern|thread_local|volatile|unsigned|signed)\s+)*"
               r"[A-Za-z_][\w:<>,*&\s]*?[\s*&]\(?\**([A-Za-z_]\w*)\s*(?:\(|=|\[|;|\{|,)"),
]
# The headers every source has from the precompiled header already.
# The C library's headers leave no macros that the project's names meet.
# Those that <windows.h> includes whole count too: including them again
# adds nothing.
PRECOMPILED = {"windows.h", "commctrl.h", "tchar.h", "oleauto.h", "gtest/gtest.h",
               "string.h", "stdlib.h", "stdio.h", "wchar.h", "ctype.h", "stddef.h",
               "stdint.h", "malloc.h", "mbstring.h", "math.h", "limits.h", "float.h",
               "errno.h", "time.h",
               "ole2.h", "objbase.h", "shellapi.h", "commdlg.h", "mmsystem.h",
               "xmmintrin.h", "emmintrin.h"}
NOT_NAMES = {"operator", "const", "return", "if", "for", "while", "switch", "sizeof", "decltype"}


def declared_name(line):
    for pattern in DECLARATIONS:
        match = pattern.match(line)
        if match:
            name = match.group(1)
            return None if name in NOT_NAMES else name
    return None


def strip(text):
    """The code without comments and without the contents of literals."""
    code = re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)
    code = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', code)
    return re.sub(r"'(?:\\.|[^'\\\n])'", "''", code)


def file_scope(code):
    """Yields (statement, namespaces) for each declaration at file scope (its
    text up to its end or its first brace, lines joined), namespaces naming
    the enclosing ones ("" for an unnamed one), and (directive, None) for the
    preprocessor's directives."""
    scopes = []  # a namespace's name ("" unnamed), or None for other braces
    pending = None  # the statement read so far, and its scopes
    for line in code.split("\n"):
        stripped = line.strip()
        if stripped.startswith("#"):
            yield stripped, None
            continue
        if not stripped:
            continue
        if all(kind is not None for kind in scopes):
            if pending is None:
                pending = (stripped, list(scopes))
            else:
                pending = (pending[0] + " " + stripped, pending[1])
            # A template's head on a line of its own is followed by what it
            # declares.
            # So is a macro's use that needs no semicolon.
            if ((stripped.endswith((";", "{", "}")) and not re.match(r"^template\s*<.*>$", stripped))
                    or re.match(r"^[A-Z_][A-Z0-9_]*\(.*\)$", stripped)):
                yield pending
                pending = None
        first = True
        for char in line:
            if char == "{":
                kind = None
                if first:
                    named = re.match(r"^(?:inline\s+)?namespace\s*([\w:]*)\s*\{", stripped)
                    if named:
                        kind = named.group(1)
                    elif re.match(r'^extern\s+""\s*\{', stripped):
                        kind = "extern"
                scopes.append(kind)
                first = False
            elif char == "}" and scopes:
                scopes.pop()


def file_scope_enums(code):
    """The bodies of the unscoped enumerations declared at file scope."""
    bodies = []
    depth = 0  # of braces other than namespaces'
    scopes = []
    for match in re.finditer(r"\benum\b(?!\s+(?:class|struct)\b)[^{;()]*\{([^}]*)\}|\bnamespace\b[\w\s:]*\{|\{|\}", code):
        text = match.group(0)
        if text.startswith("enum"):
            if depth == 0:
                bodies.append(match.group(1))
        elif text == "}":
            if scopes and scopes.pop() == "other":
                depth -= 1
        elif text.startswith("namespace"):
            scopes.append("ns")
        else:
            scopes.append("other")
            depth += 1
    return bodies


HEADERS = {}


def namespace_names(root, header):
    """The names a header declares in each of its named namespaces."""
    if header not in HEADERS:
        names = {}
        try:
            with open(os.path.join(root, header), encoding="utf-8", errors="replace") as f:
                code = strip(f.read())
        except OSError:
            code = ""
        for line, scopes in file_scope(code):
            if scopes:
                name = declared_name(line)
                if name is not None:
                    names.setdefault("::".join(scopes), set()).add(name)
        HEADERS[header] = names
    return HEADERS[header]


class Source:
    def __init__(self, root, path):
        self.path = path
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = strip(f.read())
        self.words = set(WORD.findall(code))
        # The names used without a qualifier: what a leaked declaration could
        # change.
        self.unqualified = set(re.findall(r"(?<![\w:.>])([A-Za-z_]\w*)", code))
        self.calls = set(CALL.findall(code))
        self.own = set()
        self.macros = set()
        self.usings = set()
        # The names that using-directives and using-declarations bring in,
        # each with its namespace.
        self.opened_by = {}
        self.aliases = {}
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            headers = re.findall(r'^\s*#\s*include\s+"([^"]+)"', f.read(), flags=re.M)
        # The enumerators of unscoped enumerations are names of the enclosing
        # scope.
        for body in file_scope_enums(code):
            self.own |= set(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", body))
        # A system header that the precompiled header does not bring in may
        # define macros that rewrite the headers of a source after it.
        self.system_macros = any(header not in PRECOMPILED for header in
                                 re.findall(r"^\s*#\s*include\s*<([^>]+\.h)>", code, flags=re.M))
        for line, scopes in file_scope(code):
            if scopes is None:
                directive = re.match(r"#\s*(define|undef)\s+(\w+)", line)
                if directive and directive.group(1) == "define":
                    self.macros.add(directive.group(2))
                elif directive:
                    self.macros.discard(directive.group(2))
                continue
            using = re.match(r"^using\s+namespace\s+([\w:]+)\s*;", line)
            if using:
                self.usings.add(using.group(1))
                continue
            using = re.match(r"^using\s+((?:\w+::)*\w+)::(\w+)\s*;", line)
            if using:
                self.usings.add(using.group(1) + "::" + using.group(2))
                self.opened_by[using.group(2)] = using.group(1)
                continue
            # Two files' aliases of one name clash only if they differ.
            alias = (re.match(r"^using\s+(\w+)\s*=\s*(.*);", line)
                     or re.match(r"^namespace\s+(\w+)\s*=\s*(.*);", line))
            if alias:
                self.aliases[alias.group(1)] = re.sub(r"\s+", "", alias.group(2))
                continue
            alias = re.match(r"^typedef\s+(.*?)(\w+)\s*;", line)
            if alias:
                self.aliases[alias.group(2)] = re.sub(r"\s+", "", alias.group(1))
                continue
            if re.match(r"^enum\s*[:{]", line):
                continue
            name = declared_name(line)
            if name is None:
                continue
            # What is static or in an unnamed namespace is the file's own, and
            # so are its classes and constants at file scope.
            own = re.match(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum|static|const|constexpr)\b", line)
            if "" in scopes or own:
                self.own.add(name)
                # Every name one declaration of variables declares.
                if not re.match(r"^(?:template|struct|class|union|enum)\b", line):
                    self.own |= set(re.findall(r"(?:^|,)\s*[*&]*\s*([A-Za-z_]\w*)\s*(?:=(?!=)|\[|\{)", line))
                    self.own |= set(re.findall(r"\s[*&]*([A-Za-z_]\w*)\s*(?:=(?!=)|\[)", line.split("(")[0]))
        # The names that a using-directive opens: those that the included
        # headers declare in that namespace.
        for namespace in [u for u in self.usings if u.split("::")[-1] not in self.opened_by]:
            for header in headers:
                for name in namespace_names(root, header).get(namespace, set()):
                    self.opened_by.setdefault(name, namespace)

    def leaks_into(self, other):
        if self.own & (other.own | other.calls | set(other.aliases)):
            return True
        for name, meaning in self.aliases.items():
            if other.aliases.get(name, meaning) != meaning:
                return True
        if self.macros & other.words:
            return True
        for name, namespace in self.opened_by.items():
            if name in other.own:
                return True
            if (name in other.unqualified and namespace not in other.usings
                    and namespace + "::" + name not in other.usings):
                return True
        return False

    def clashes_with(self, other):
        if self.system_macros and other.system_macros:
            return True
        return self.leaks_into(other) or other.leaks_into(self)


def fill(sources, size, pick):
    batches = []
    for source in sources:
        open_batches = [batch for batch in batches if len(batch) < size
                        and not any(source.clashes_with(b) for b in batch)]
        if open_batches:
            pick(open_batches).append(source)
        else:
            batches.append([source])
    return batches


def share_out(root, size, paths, parsed=None):
    sources = [parsed[path] if parsed else Source(root, path) for path in paths]
    if not sources:
        return []
    # The sources with system headers of their own each need a batch of their
    # own, so they start the batches. Then each source goes either to the
    # first batch it may join or to the shortest: whichever way makes fewer
    # batches, and of two ways that make as many, the one whose longest
    # batch is shorter (a batch of one source costs almost as much as a
    # full one, and the longest batch is the last to finish).
    sources.sort(key=lambda source: not source.system_macros)
    batches = min((fill(sources, size, lambda open_batches: open_batches[0]),
                   fill(sources, size, lambda open_batches: min(open_batches, key=len))),
                  key=lambda batches: (len(batches), max(len(batch) for batch in batches)))
    for batch in batches:
        # The one source whose system headers may leave macros behind goes
        # last, where they meet no other source.
        batch.sort(key=lambda source: source.system_macros)
    return [[s.path for s in batch] for batch in batches]


def main():
    root, size, request = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(request, encoding="utf-8") as f:
        targets = [line.split() for line in f if line.strip()]
    # Reading the sources is most of the work, and each is read on its own:
    # on every core, while the configure step has the machine to itself.
    paths = sorted({path for _, *sources in targets for path in sources})
    with multiprocessing.Pool() as pool:
        parsed = dict(zip(paths, pool.map(functools.partial(Source, root), paths, chunksize=8)))
    answer = []
    for target, *sources in targets:
        # A source named twice would be compiled twice, and its functions
        # defined twice.
        twice = sorted({path for path in sources if sources.count(path) > 1})
        if twice:
            sys.exit(f"unity_batches.py: {target} names {', '.join(twice)} more than once")
        batches = share_out(root, size, sources, parsed)
        shared = [path for batch in batches for path in batch]
        for path in sources:
            if shared.count(path) != 1:
                sys.exit(f"unity_batches.py: {target}: {path} would be compiled {shared.count(path)} times")
        for path in set(shared) - set(sources):
            sys.exit(f"unity_batches.py: {target}: {path} is not one of its sources")
        answer += [" ".join([target] + batch) for batch in batches]
    print("\n".join(answer))


if __name__ == "__main__":
    main()
