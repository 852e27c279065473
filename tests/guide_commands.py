"""Runs the commands of the user guide (its blocks of sh: the quick start
and the tasks), in the order it gives them, in a copy of
examples/karst-storm with the programs on the PATH, and compares what each
prints with the text the guide shows after it. The model's run (mf-owhm)
runs where TUBNET_MODFLOW names the program; elsewhere the listing that the
example ships stands in for it. The quick start must hold commands.
    python3 tests/guide_commands.py PROGRAM_DIR"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

source = pathlib.Path(__file__).resolve().parent.parent
guide = (source / "docs" / "user-guide.md").read_text()
start = guide.index("## From your model and the lines on your map to the results")
end = guide.index("\n## ", start + 3)
if "```sh" not in guide[start:end]:
    sys.exit("FAIL: the quick start holds no command")
blocks = re.findall(r"```(sh|text)\n(.*?)```", guide, re.S)
problems = []
environment = dict(os.environ, PATH=str(pathlib.Path(sys.argv[1]).resolve()) + os.pathsep +
                   os.environ.get("PATH", ""))
with tempfile.TemporaryDirectory() as work:
    folder = pathlib.Path(work) / "karst-storm"
    shutil.copytree(source / "examples" / "karst-storm", folder)
    shown = None  # what the last command printed
    for kind, text in blocks:
        if kind == "text":
            if shown is None:
                problems.append("a text block follows no command: " + text[:60])
            elif shown != text:
                problems.append(f"printed:\n{shown}shown:\n{text}")
            shown = None
            continue
        lines = text.splitlines()
        if len(lines) != 1:
            problems.append("a block of commands holds more than one: " + text)
        command = lines[0].split()
        if command[0] == "mf-owhm":
            if not os.environ.get("TUBNET_MODFLOW"):
                print("note: TUBNET_MODFLOW names no MODFLOW-OWHM; the listing the example "
                      "ships stands in for its run")
                shown = None
                continue
            command[0] = os.environ["TUBNET_MODFLOW"]
        run = subprocess.run(command, cwd=folder, env=environment, capture_output=True,
                             text=True)
        if run.returncode != 0:
            problems.append(f"{lines[0]}: exit status {run.returncode}: {run.stderr}")
        shown = None if command[0] == os.environ.get("TUBNET_MODFLOW") else run.stdout
    for written in ["INPUT.DAT", "TUBNET_CONTROL.LST", "TUBNET.CFP",
                    "TUBNET.CRCH", "TUBNET.COC", "TUBNET_VIEW.HTML", "TUBNET_SERIES.CSV"]:
        if not (folder / written).exists():
            problems.append(f"the guide's commands wrote no {written}")
for problem in problems:
    print("FAIL: " + problem)
if not problems:
    print(f"checked: the guide's {sum(k == 'sh' for k, _ in blocks)} commands")
sys.exit(1 if problems else 0)
