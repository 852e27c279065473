"""Checks that the zip's list of example files (examples/package-files.txt,
which CMake installs and tests/check_package.py reads) holds every file of
examples/, and only those, and that every example file that the user guide
and the README name is there.
    python3 tests/example_files.py"""
import pathlib
import re
import sys

source = pathlib.Path(__file__).resolve().parent.parent
examples = source / "examples"
listed = [line.strip() for line in (examples / "package-files.txt").read_text().splitlines()
          if line.strip() and not line.startswith("#")]
# What the programs write there, running the example, is none of its files.
def written(name):
    return name.startswith("TUBNET") or name.endswith(".bak")
present = sorted(str(path.relative_to(examples)) for path in examples.rglob("*")
                 if path.is_file() and path.name != "package-files.txt" and not written(path.name))
problems = [f"examples/{name} is not in examples/package-files.txt"
            for name in present if name not in listed]
problems += [f"examples/package-files.txt lists examples/{name}, which is not there"
             for name in listed if name not in present]
for text in ["docs/user-guide.md", "README.md"]:
    for named in set(re.findall(r"examples/([\w.-]+/[\w.-]+)", (source / text).read_text())):
        if named not in listed and not written(named.split("/")[-1]):
            problems.append(f"{text} names examples/{named}, which the zip does not hold")
for problem in problems:
    print("FAIL: " + problem)
if not problems:
    print(f"checked: the zip's list holds the {len(listed)} example files")
sys.exit(1 if problems else 0)
