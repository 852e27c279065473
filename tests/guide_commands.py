"""Runs the commands of the user guide (its blocks of sh: the quick start
and the tasks), in the order it gives them, in a copy of the examples with
the programs on the PATH, starting in karst-storm, and compares what each
prints (its output and its messages, as a terminal shows them) with the
text the guide shows after it. `cd FOLDER` changes to another example. A
command may fail only where the guide shows what it prints. The model's run (mf-owhm)
runs where TUBNET_MODFLOW names the program; elsewhere the listing that the
example ships stands in for it. The calibration (pestpp-glm, and then
tubnet-cfp --parameters) runs where TUBNET_PESTPP names it and
TUBNET_MODFLOW the model, which its runs take as mf-owhm. The quick start
must hold commands.
    python3 tests/guide_commands.py PROGRAM_DIR"""
import os
import pathlib
import re
import shlex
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
modflow = os.environ.get("TUBNET_MODFLOW")
pestpp = os.environ.get("TUBNET_PESTPP") if modflow else None
with tempfile.TemporaryDirectory() as work:
    # The model as mf-owhm, for the runs of a calibration.
    tools = pathlib.Path(work) / "tools"
    tools.mkdir()
    if modflow:
        (tools / "mf-owhm").symlink_to(modflow)
    environment = dict(os.environ, PATH=str(pathlib.Path(sys.argv[1]).resolve()) + os.pathsep +
                       str(tools) + os.pathsep + os.environ.get("PATH", ""))
    examples = pathlib.Path(work) / "examples"
    shutil.copytree(source / "examples", examples)
    folder = examples / "karst-storm"
    shown = None  # what the last command printed
    failure = None  # the last command's failure, unless the guide shows its output
    for kind, text in blocks:
        if kind == "text":
            if shown is None:
                problems.append("a text block follows no command: " + text[:60])
            elif shown != text:
                problems.append(f"printed:\n{shown}shown:\n{text}")
            shown = failure = None
            continue
        if failure:
            problems.append(failure)
            failure = None
        lines = text.splitlines()
        if len(lines) != 1:
            problems.append("a block of commands holds more than one: " + text)
        command = shlex.split(lines[0])
        if command[0] == "cd":
            folder = (folder / command[1]).resolve()
            if not folder.is_dir() or examples not in folder.parents:
                problems.append(f"{lines[0]}: no folder of the examples")
            shown = None
            continue
        if command[0] == "mf-owhm":
            if not modflow:
                print("note: TUBNET_MODFLOW names no MODFLOW-OWHM; the listing the example "
                      "ships stands in for its run")
                shown = None
                continue
            command[0] = modflow
        if command[0] == "pestpp-glm" or command[1:2] == ["--parameters"]:
            if not pestpp:
                print("note: TUBNET_PESTPP and TUBNET_MODFLOW name no pestpp-glm and model: "
                      f"{lines[0]} is not run")
                shown = None
                continue
            if command[0] == "pestpp-glm":
                command[0] = pestpp
        # The messages in one stream with the output, in the order written.
        run = subprocess.run(command, cwd=folder, env=environment, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            failure = f"{lines[0]}: exit status {run.returncode}: {run.stdout}"
        shown = None if command[0] in (modflow, pestpp) else run.stdout
    if failure:
        problems.append(failure)
    for written in ["INPUT.DAT", "TUBNET_CONTROL.LST", "TUBNET.CFP",
                    "TUBNET.CRCH", "TUBNET.COC", "TUBNET_VIEW.HTML", "TUBNET_SERIES.CSV"]:
        if not (examples / "karst-storm" / written).exists():
            problems.append(f"the guide's commands wrote no {written} in karst-storm")
for problem in problems:
    print("FAIL: " + problem)
if not problems:
    print(f"checked: the guide's {sum(k == 'sh' for k, _ in blocks)} commands")
sys.exit(1 if problems else 0)
