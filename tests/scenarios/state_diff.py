#!/usr/bin/env python3
"""Names the fields that differ between the state lines of a scenario's expected and
actual output, so a failure reads "slots[1].kind: expected 3, got 10" instead of two
lines of 1,300 characters.

Usage: state_diff.py EXPECTED ACTUAL   (prints nothing when the state lines agree)
"""

import json
import sys


def states(path):
    """(line number, parsed state) of every state line, in order."""
    found = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("state "):
                try:
                    found.append((number, json.loads(line[len("state "):])))
                except ValueError:
                    found.append((number, line.rstrip("\n")))
    return found


def differences(expected, actual, path=""):
    """(field, expected, actual) for every leaf that differs; a missing field is None."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in list(expected) + [k for k in actual if k not in expected]:
            where = f"{path}.{key}" if path else key
            if key not in actual:
                yield where, expected[key], "(missing)"
            elif key not in expected:
                yield where, "(missing)", actual[key]
            else:
                yield from differences(expected[key], actual[key], where)
    elif isinstance(expected, list) and isinstance(actual, list) and len(expected) == len(actual):
        for index, (e, a) in enumerate(zip(expected, actual)):
            yield from differences(e, a, f"{path}[{index}]")
    elif expected != actual:
        yield path or "(the whole line)", expected, actual


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    expected, actual = states(argv[1]), states(argv[2])
    if len(expected) != len(actual):
        print(f"{len(expected)} state lines expected, {len(actual)} printed")
    for index, ((line_e, e), (line_a, a)) in enumerate(zip(expected, actual), 1):
        fields = list(differences(e, a))
        if fields:
            print(f"state line {index} (expected line {line_e}, printed line {line_a}):")
            for field, want, got in fields:
                print(f"  {field}: expected {json.dumps(want, ensure_ascii=False)}, "
                      f"got {json.dumps(got, ensure_ascii=False)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
